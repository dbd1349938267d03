#pragma once

// The page kind of a web view: which page it shows. Most values are single bits; a view holds
// exactly one value, -1 meaning none.
enum PAGE_TYPE : int
{
    PAGE_NONE = -1,
    PAGE_DOWNLOAD = 1,
    PAGE_SEARCH = 2,
    PAGE_DISCOVER_DOWNLOAD = 8,
    PAGE_USER = 16,
    PAGE_HELP = 19,
    PAGE_UPDATE_INFO = 0x200,
    PAGE_POPUP = 0x400,
    PAGE_PRODUCT_TAB = 0x2000,
    PAGE_PLAYLIST_ALL = 0x4000,
    PAGE_BROWSER_TAB = 0x8000,
    PAGE_HOME = 0x8001,
    PAGE_SEARCH_ASSOCIATE = 0x10000,
    PAGE_SEARCH_HISTORY = 0x20000,
    PAGE_FULL_FRAME = 0x800000,
    PAGE_PLAYER = 0x2000000,
    PAGE_SEARCH_ENGINE = 0x20000000
};
