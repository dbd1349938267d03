#pragma once

#include <QDialog>
#include <QPoint>
#include <memory>

namespace Ui {
class AutoCloseFloatTip;
}

// A dark speech bubble with a pointer under it that closes itself after 3000 ms. The feature tips
// are shown only the first time (or two) and at most one of each kind at a time.
class AutoCloseFloatTip final : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(AutoCloseFloatTip)

public:
    static constexpr int Delay = 3000;
    // The bubble's corner radius, as its style sheet draws it.
    static constexpr int CornerRadius = 8;

    explicit AutoCloseFloatTip(QWidget* parent);
    ~AutoCloseFloatTip() override;

    // Sets the text and centres the pointer under the tip at its current width.
    void setTipText(const QString& text);
    void setPointerX(int x);

    // A caller-given hint; not counted, several may be open.
    static void showTipAt(const QPoint& pos, const QString& text);

    static void showMultiSelectTip(const QPoint& pos);
    static void closeMultiSelectTip();
    static void showBrowserDownloadTip(const QPoint& pos);
    static void closeBrowserDownloadTip();
    static void showHiResTip(const QPoint& pos);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Where nothing composites the window is cut to the bubble and its pointer: the see-through
    // rest would show black.
    void applyShape();

    enum class Kind
    {
        MultiSelect,
        BrowserDownload,
        HiRes
    };
    static void showFeatureTip(Kind kind, const QPoint& pos);
    static void closeKind(Kind kind);

    std::unique_ptr<Ui::AutoCloseFloatTip> m_ui;
};
