/*
 * Exports marked symbols when WENDLE_LIBRARY is defined, and imports them otherwise.
 */
#pragma once

#include <QtGlobal>

#if defined(WENDLE_LIBRARY)
#define WENDLE_EXPORT Q_DECL_EXPORT
#else
#define WENDLE_EXPORT Q_DECL_IMPORT
#endif
