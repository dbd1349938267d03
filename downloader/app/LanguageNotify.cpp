/*
 * Registers each view on construction and unregisters it on destruction, through one shared
 * manager.
 */
#include "downloader/app/LanguageNotify.h"

#include "downloader/app/TesselTranslatorManage.h"

LanguageNotify::LanguageNotify()
{
    TesselTranslatorManage::instance()->registerNotify(this);
}

LanguageNotify::~LanguageNotify()
{
    TesselTranslatorManage::instance()->unregisterNotify(this);
}
