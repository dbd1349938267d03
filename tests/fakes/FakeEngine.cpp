/*
 * Opens the fake engine library and drives it through exported functions looked up by name.
 * Opening a file that is already loaded in the process gives another handle to the same copy, so
 * the calls read here and the results set here are those of the engine the binding talks to. If
 * the library or an export is absent, queries return empty values and setters do nothing, so a
 * test should check isLoaded() first.
 */
#include "tests/fakes/FakeEngine.h"

#include <QFile>

#include <dlfcn.h>

QString FakeEngine::libraryPath(bool withoutLoginTags)
{
    return QStringLiteral(HARLUNE_TEST_BIN_DIR_TEXT)
        + (withoutLoginTags ? QStringLiteral("/fake_engine_lean/libSpindrel.so")
                            : QStringLiteral("/fake_engine/libSpindrel.so"));
}

FakeEngine::FakeEngine(const QString& path)
    : m_library(::dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL))
{
}

FakeEngine::~FakeEngine()
{
    // This gives back only the reference taken by this object; the library stays loaded while
    // another handle holds it.
    if (m_library)
        ::dlclose(m_library);
}

void* FakeEngine::resolve(const char* name) const
{
    return m_library ? ::dlsym(m_library, name) : nullptr;
}

QStringList FakeEngine::calls() const
{
    auto fn = reinterpret_cast<const char* (*)()>(resolve("fakeSpindrelCalls"));
    return fn ? QString::fromUtf8(fn()).split(QLatin1Char('\n'), Qt::SkipEmptyParts) : QStringList();
}

QStringList FakeEngine::callsOf(const QString& name) const
{
    QStringList out;
    const QStringList all = calls();
    // The "(" is part of the match, so "search" does not also pick up "searchMore(...)".
    for (const QString& call : all)
        if (call.startsWith(name + QLatin1Char('(')))
            out.append(call);
    return out;
}

void FakeEngine::clearCalls()
{
    if (auto fn = reinterpret_cast<void (*)()>(resolve("fakeSpindrelClearCalls")))
        fn();
}

void FakeEngine::setResults(const char* exportName, const QVector<int>& values)
{
    if (auto fn = reinterpret_cast<void (*)(const char*, const int*, int)>(resolve("fakeSpindrelSetResults")))
        fn(exportName, values.constData(), values.size());
}

void FakeEngine::setLoginCookie(const QString& host, const QString& cookieName)
{
    // The temporary UTF-8 arrays live until the call returns, so the pointers are valid only
    // during it.
    if (auto fn = reinterpret_cast<void (*)(const char*, const char*)>(resolve("fakeSpindrelSetLoginCookie")))
        fn(host.toUtf8().constData(), cookieName.toUtf8().constData());
}

void FakeEngine::setImmediateReply(const char* exportName, int code, const QByteArray& reply)
{
    // The reply is passed as a C string without a length, so it ends at its first zero byte.
    if (auto fn = reinterpret_cast<void (*)(const char*, int, const char*)>(resolve("fakeSpindrelSetImmediateReply")))
        fn(exportName, code, reply.constData());
}

void* FakeEngine::rawCallback(const char* setter) const
{
    auto fn = reinterpret_cast<void* (*)(const char*)>(resolve("fakeSpindrelCallback"));
    return fn ? fn(setter) : nullptr;
}
