#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class HomePage;
class HomeOrmoPage;
}

// The first page of the main window: four large tool cards and the "Audio Tools" grid. A card asks
// the window for a tool page through sButtonClicked, or opens the maker's tag-editor page.
class HomePage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(HomePage)

public:
    // A fixed underlying type: a request can carry a number outside these (a newer card, a stray
    // signal), and reading it must stay defined so that it can be refused.
    enum HomePageType : int
    {
        Converter = 1,
        Downloader = 2,
        Compressor = 3,
        VideoToGif = 4,
        Trimmer = 5,
        Merger = 6,
        ImageConverter = 7
    };

    explicit HomePage(QWidget* parent = nullptr);
    ~HomePage() override;

    // The maker's tag-editor page that the "Edit ID3 Tag" card opens.
    static QString tagEditorUrl();

signals:
    void sButtonClicked(
        HomePage::HomePageType nPageType, bool openFile = false, bool openAudioSetting = false);

protected:
    void changeEvent(QEvent* event) override;

private:
    void initToolCards();
    void buildAudioToolGrid();
    // The form's other card page is never current at start; its widgets are made when it first is.
    void buildOrmoPage();

    std::unique_ptr<Ui::HomePage> m_ui;
    std::unique_ptr<Ui::HomeOrmoPage> m_ormo;
    QWidget* m_contents = nullptr;
};
