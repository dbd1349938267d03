#pragma once

// Base of every downloader view that shows translated text: registered with the translation
// manager for its whole life, it sets its texts again after each language switch.
class LanguageNotify
{
public:
    LanguageNotify();
    virtual ~LanguageNotify();

    LanguageNotify(const LanguageNotify&) = delete;
    LanguageNotify& operator=(const LanguageNotify&) = delete;

    virtual void onLanguageChangedNotify() = 0;
};
