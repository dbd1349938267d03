#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// The test side of the fake download engine (FakeSpindrel.cpp): its path in the test program
// folder, and its controls, reached in the same loaded copy the binding uses.
class FakeEngine final
{
public:
    // The full fake, or one built without the login-cookie test export.
    static QString libraryPath(bool withoutLoginTags = false);

    explicit FakeEngine(const QString& path = libraryPath());
    ~FakeEngine();
    FakeEngine(const FakeEngine&) = delete;
    FakeEngine& operator=(const FakeEngine&) = delete;

    bool isLoaded() const { return m_library != nullptr; }

    // Every call so far, as "name(arg|arg|...)".
    QStringList calls() const;
    QStringList callsOf(const QString& name) const;
    void clearCalls();
    void setResults(const char* exportName, const QVector<int>& values);
    void setLoginCookie(const QString& host, const QString& cookieName);
    // The next call of "parseUtubedlUrl" or "search" answers from another thread before it returns.
    void setImmediateReply(const char* exportName, int code, const QByteArray& reply);

    // The callback the host registered through `setter`, as the given function type.
    template <typename F>
    F callback(const char* setter) const
    {
        return reinterpret_cast<F>(rawCallback(setter));
    }

private:
    void* rawCallback(const char* setter) const;
    void* resolve(const char* name) const;

    void* m_library = nullptr;
};
