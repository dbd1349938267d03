#pragma once

#include <curl/curl.h>

namespace spindrel {

// The libcurl functions the engine calls, resolved when the first transfer or request starts
// rather than when the engine is loaded: a program that loads the engine and transfers nothing
// (a downloader waiting hidden) does not carry libcurl and the TLS, LDAP and SSH libraries it
// brings.
struct CurlLibrary
{
    CURL* (*easyInit)() = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    CURLcode (*easyPerform)(CURL*) = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    curl_slist* (*slistAppend)(curl_slist*, const char*) = nullptr;
    void (*slistFreeAll)(curl_slist*) = nullptr;
    CURLM* (*multiInit)() = nullptr;
    CURLMcode (*multiAddHandle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multiRemoveHandle)(CURLM*, CURL*) = nullptr;
    CURLMcode (*multiPerform)(CURLM*, int*) = nullptr;
    CURLMcode (*multiPoll)(CURLM*, curl_waitfd[], unsigned int, int, int*) = nullptr;
    CURLMsg* (*multiInfoRead)(CURLM*, int*) = nullptr;
    CURLMcode (*multiCleanup)(CURLM*) = nullptr;
};

// The library, loaded and globally initialised on the first call (from any thread); nullptr when
// it cannot be loaded or lacks a function, which is logged once.
const CurlLibrary* curlLibrary();

} // namespace spindrel
