#pragma once

#include "common/widgets/BaseDialog.h"

#include <memory>

namespace Ui {
class PlaylistBox;
}

// The question asked when a link is a clip inside a playlist: the whole playlist (Accepted) or
// only the clip (Rejected, also any other close). Nothing is remembered between questions.
class PlaylistBox final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(PlaylistBox)

public:
    explicit PlaylistBox(QWidget* parent = nullptr);
    ~PlaylistBox() override;

    // One link is shown (elided) and opens in the browser when clicked; an empty text stands
    // for several links, which are not shown.
    void setUrlText(const QString& text);

public slots:
    void onUrlTextClicked();

private:
    std::unique_ptr<Ui::PlaylistBox> m_ui;
    QString m_url;
};
