/*
 * Each method turns a plain call from a view into the matching signal, so with direct connections
 * the listener has run by the time the call returns, and with nothing connected the call does
 * nothing.
 */
#include "downloader/app/Pages.h"

Pages* Pages::instance()
{
    static Pages* const pages = new Pages;
    return pages;
}

void Pages::browseFirstPage()
{
    emit sBrowseFirstPage();
}

void Pages::openFrameUrl(QString url)
{
    emit sOpenFrameUrl(url);
}

void Pages::openFullWebviewUrl(QString url)
{
    emit sOpenFullWebviewUrl(url);
}

void Pages::openGiftWebView()
{
    emit sOpenGiftWebView();
}

void Pages::gotoHelp()
{
    emit sGotoHelp();
}

void Pages::openAboutDialog()
{
    emit sOpenAboutDialog();
}

void Pages::showSettingPage()
{
    emit sShowSettingPage();
}

void Pages::searchPlaylistUrl(QString url)
{
    emit sSearchPlaylistUrl(url);
}

void Pages::browseUrl(QString url, bool bnew)
{
    emit sBrowseUrl(url, bnew);
}
