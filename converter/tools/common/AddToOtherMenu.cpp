/*
 * Sends one file to a tool page picked from a popup. The path is fixed at construction, and the
 * four button slots differ only in the tool they pass to handTo(), which does the hiding, sending
 * and closing.
 */
#include "converter/tools/common/AddToOtherMenu.h"
#include "ui_AddToOtherMenu.h"

#include "common/core/Teardown.h"

#include <QFileInfo>
#include <QPointer>

namespace {

// Used for the whole popup once the joiner entry is hidden, since the window does not shrink by
// itself.
constexpr int ThreeEntriesHeight = 140;

} // namespace

// The path is made absolute at once, so a later change of the working directory cannot make it
// point elsewhere.
AddToOtherMenu::AddToOtherMenu(const QString& filePath, QWidget* parent)
    : BaseDialog(parent, true)
    , m_ui(std::make_unique<Ui::AddToOtherMenu>())
    , m_filePath(QFileInfo(filePath).absoluteFilePath())
{
    setCaptionHeight(0);
    setCaptionVisible(false);
    m_ui->setupUi(contentFrame());
    fitToContent();
    setBorderRadius(6);
    enableCloseOnMarginPress();
    setFocus();
    connect(m_ui->btnAddToConverter, &QPushButton::clicked, this, &AddToOtherMenu::onAddToConverterClicked);
    connect(m_ui->btnAddToCompressor, &QPushButton::clicked, this, &AddToOtherMenu::onAddToCompressorClicked);
    connect(m_ui->btnAddToTrimmer, &QPushButton::clicked, this, &AddToOtherMenu::onAddToTrimmerClicked);
    connect(m_ui->btnAddToMerger, &QPushButton::clicked, this, &AddToOtherMenu::onAddToMergerClicked);
}

AddToOtherMenu::~AddToOtherMenu()
{
    Teardown::detach(this);
}

void AddToOtherMenu::setMergerVisible(bool visible)
{
    m_ui->btnAddToMerger->setVisible(visible);
    if (!visible)
        setFixedHeight(ThreeEntriesHeight);
}

void AddToOtherMenu::handTo(FileHandOff::Tool tool)
{
    // Sending may run code that closes and deletes this popup, so close() is called only if the
    // guard still holds it.
    QPointer<AddToOtherMenu> self(this);
    // Takes the popup off the screen before the receiving page starts its work.
    hide();
    FileHandOff::send(tool, m_filePath);
    if (self)
        close();
}

void AddToOtherMenu::onAddToConverterClicked()
{
    handTo(FileHandOff::Tool::Converter);
}

void AddToOtherMenu::onAddToCompressorClicked()
{
    handTo(FileHandOff::Tool::Compressor);
}

void AddToOtherMenu::onAddToTrimmerClicked()
{
    handTo(FileHandOff::Tool::Trimmer);
}

void AddToOtherMenu::onAddToMergerClicked()
{
    handTo(FileHandOff::Tool::Merger);
}

void AddToOtherMenu::focusOutEvent(QFocusEvent* event)
{
    BaseDialog::focusOutEvent(event);
    close();
}
