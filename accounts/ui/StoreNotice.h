#pragma once

#include "common/widgets/BaseDialog.h"

class QLabel;

// Says why the sign-in cannot be kept past the run: the account file refuses writes, or the key
// file that seals the password and token is damaged or cannot be made; or that the account file
// was damaged and kept aside. Modal to the host window, so that it stays in front until it is read
// and closed with its button. A reason told while it is open is added.
class StoreNotice final : public BaseDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(StoreNotice)

public:
    explicit StoreNotice(QWidget* parent);
    ~StoreNotice() override;

    // `code` as Config::storeRefused gives it, with the file at fault.
    void addReason(int code, const QString& path);

    // The sentence for one reason.
    static QString reasonText(int code, const QString& path);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* m_buttons = nullptr;
    QLabel* m_title = nullptr;
    QLabel* m_text = nullptr;
    QStringList m_reasons;
    // Whether a reason is that the sign-in cannot be kept, not only that the file was damaged.
    bool m_refused = false;
};
