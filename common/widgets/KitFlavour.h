#pragma once

// Which deliverable this copy of the widget kit is compiled into.
namespace KitFlavour {
#if defined(HARLUNE_KIT_ACCOUNTS)
constexpr bool isAccounts = true;
#else
constexpr bool isAccounts = false;
#endif
#if defined(HARLUNE_KIT_DOWNLOADER)
constexpr bool isDownloader = true;
#else
constexpr bool isDownloader = false;
#endif
#if defined(HARLUNE_KIT_CONVERTER)
constexpr bool isConverter = true;
#else
constexpr bool isConverter = false;
#endif
} // namespace KitFlavour
