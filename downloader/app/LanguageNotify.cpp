#include "LanguageNotify.h"

#include "TesselTranslatorManage.h"

LanguageNotify::LanguageNotify()
{
    TesselTranslatorManage::instance()->registerNotify(this);
}

LanguageNotify::~LanguageNotify()
{
    TesselTranslatorManage::instance()->unregisterNotify(this);
}
