#pragma once

#include "WendleGlobal.h"

#include <QObject>
#include <QString>

class QTranslator;
class QWidget;
class User;

// Host facade of the accounts library; one per process, owned by the library.
class WENDLE_EXPORT UserManager : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(UserManager)

public:
    static UserManager& Instance();

    User* user() const { return m_user; }
    bool isLogin() const;

    void setConfig(const QString& serviceJson, const QString& styleJson);
    void setParentDlg(QWidget* parent);
    // Loads the library's catalogue ":/ts/ts/<code>.qm" and installs it.
    void changeLanguage(const QString& code);
    QString language() const { return m_language; }

private:
    UserManager();
    ~UserManager() override;

    User* m_user = nullptr;
    QTranslator* m_translator = nullptr;
    QWidget* m_parent = nullptr;
    QString m_language;
};
