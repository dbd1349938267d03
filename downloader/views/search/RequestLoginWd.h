#pragma once

#include <QWidget>

#include <memory>

class QLabel;

namespace Ui {
class RequestLoginWdClass;
}

// Shown by a site's search page in place of its results when the content needs a signed-in site
// account (a page with a "Login" button) or the account has no access to it (a notice). It decides
// nothing itself: the page picks the page and the texts and answers sLogin.
class RequestLoginWd final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(RequestLoginWd)

public:
    explicit RequestLoginWd(QWidget* parent = nullptr);
    ~RequestLoginWd() override;

    // True: the sign-in request; false: the no-access notice.
    void showLoginPage(bool login);
    // Replaces the two lines of the no-access notice until the next language change.
    void setNoAccessText(const QString& first, const QString& second);
    void setSearchAgainHintVisible(bool visible);
    // Under the Login button: the sign-in page the reply named was not opened. Hidden again by
    // showLoginPage.
    void showLoginRefused();
    bool isLoginRefusedShown() const;

signals:
    void sLogin();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();

    std::unique_ptr<Ui::RequestLoginWdClass> ui;
    QLabel* m_refused = nullptr;
};
