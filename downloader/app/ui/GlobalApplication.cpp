/*
 * Looks at key presses before normal delivery so that a few debug keys can switch the language.
 * The flag is set once, in the constructor, and isDebugMode and notify share it.
 */
#include "downloader/app/ui/GlobalApplication.h"

#include "downloader/app/TesselTranslatorManage.h"

#include <QFileInfo>
#include <QKeyEvent>

namespace {

bool s_debugMode = false;

} // namespace

GlobalApplication::GlobalApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    s_debugMode = QFileInfo(applicationDirPath() + QStringLiteral("/debug/")).isDir();
}

GlobalApplication::~GlobalApplication() = default;

bool GlobalApplication::isDebugMode()
{
    return s_debugMode;
}

bool GlobalApplication::notify(QObject* receiver, QEvent* event)
{
    // The cast below relies on this test: only a KeyPress event gets past it.
    if (!s_debugMode || event->type() != QEvent::KeyPress)
        return QApplication::notify(receiver, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    TesselTranslatorManage* translator = TesselTranslatorManage::instance();
    QString code;
    if (key->key() == Qt::Key_F9)
        code = translator->previousLanguage();
    else if (key->key() == Qt::Key_F10)
        code = translator->nextLanguage();
    else if (key->key() == Qt::Key_1 && (key->modifiers() & Qt::ControlModifier)) {
        code = QStringLiteral("en");
        translator->setLanguage(code);
    } else
        return QApplication::notify(receiver, event);
    // The press ends here: QApplication::notify is not called, so the receiver never sees the key.
    emit sWebLanguageChange(code);
    return true;
}
