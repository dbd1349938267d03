#pragma once

#include <QTextEdit>

// The paste dialog's box of links, one a line. Text pasted or dropped where the cursor stands
// inside a line, as at the start of links the dialog put in from the clipboard, goes on a line of
// its own: the pasted last link would otherwise run into the link after the cursor as one address.
// A selection is replaced as usual.
class PastedLinksEdit final : public QTextEdit
{
    Q_OBJECT
    Q_DISABLE_COPY(PastedLinksEdit)

public:
    explicit PastedLinksEdit(QWidget* parent = nullptr);

protected:
    void insertFromMimeData(const QMimeData* source) override;
};
