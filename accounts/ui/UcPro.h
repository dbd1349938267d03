#pragma once

#include "common/widgets/BaseDialog.h"

#include <memory>

namespace Ui {
class UcPro;
}

class User;
// The account panel beside the host's user button: name, e-mail and avatar, with "Change
// Password" and "Log out". It closes, and goes, as soon as it loses the keyboard focus.
class UcPro final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(UcPro)

public:
    // Talks to the service through `account`, the host's account object, which outlives it.
    UcPro(User* account, QWidget* parent);
    ~UcPro() override;

signals:
    void sChangePwd();

public slots:
    void onLogoutClicked();
    void onChangePwdClicked();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    std::unique_ptr<Ui::UcPro> m_ui;
    User* const m_account;
};
