#pragma once

#include "WendleGlobal.h"

#include <QObject>

// The account state shared by the host and the library.
class WENDLE_EXPORT User : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(User)

public:
    explicit User(QObject* parent = nullptr);
    ~User() override;

    bool isLogin() const;
    void tryLogin();

signals:
    void sUserInfoUpdate();

private:
    bool m_isLogin = false;
};
