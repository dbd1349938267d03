#include "common/core/ClientConfigCipher.h"

#include "common/core/DeploymentSettings.h"
#include "common/core/JsonText.h"
#include "common/core/QAESEncryption.h"

bool decipherClientConfiguration(const QByteArray& cipher, QJsonObject& configuration)
{
    if (cipher.isEmpty() || cipher.size() % 16 != 0)
        return false;
    const DeploymentSettings& deployment = DeploymentSettings::instance();
    // AES-256 takes the first 32 characters of the 64-character key text.
    const QByteArray key = deployment.value(QStringLiteral("remoteConfigKey")).toLatin1().left(32);
    const QByteArray iv = deployment.value(QStringLiteral("remoteConfigIv")).toLatin1();
    const QByteArray plain = QAESEncryption::decrypt(
        QAESEncryption::AES_256, QAESEncryption::CBC, cipher, key, iv, QAESEncryption::ISO);
    // A wrong key or a damaged reply shows as broken padding; stripping it anyway would hand the
    // parser arbitrary bytes.
    if (!QAESEncryption::hasValidPkcs7Padding(plain))
        return false;
    return parseJsonObject(QString::fromUtf8(QAESEncryption::stripPadding(plain, QAESEncryption::PKCS7)), configuration)
        == 0;
}
