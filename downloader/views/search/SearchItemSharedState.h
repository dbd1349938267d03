#pragma once

#include <QPointer>
#include <QWidget>

class BaseSearchItemObject;

// The one record that all result pages and rows share: which row has its detail panel open and
// which row shows the preview player. The page stack creates it and the preview container; every
// page and row holds it through a shared pointer.
struct SearchItemSharedState
{
    // The row whose detail panel is open or being opened.
    BaseSearchItemObject* popupOwner = nullptr;
    // The row that last started the preview player.
    BaseSearchItemObject* previewOwner = nullptr;
    // The preview player's widget; the page stack owns and deletes it.
    QPointer<QWidget> previewContainer;
    // The row into whose player area the container was last moved.
    BaseSearchItemObject* previewHost = nullptr;
};
