#include "session/NavigationLogic.h"

#include <QCoreApplication>

TNavigation::TNavigation() : FCaption(CaptionOf(1))
{
    // Page 1 waits for a valid range and page 4 for a pattern; pages 2 and 3
    // are set on every entry.
    FNextEnabled = {false, false, true, true, false, true};
}

QString TNavigation::CaptionOf(int page)
{
    switch (page) {
    case 1:
        return QCoreApplication::translate("TNavigation", "Select Channels");
    case 2:
        return QCoreApplication::translate("TNavigation", "Calculate Total Peak Power");
    case 3:
        return QCoreApplication::translate("TNavigation", "Select Antenna");
    case 4:
        return QCoreApplication::translate("TNavigation", "Select Azimuth Pattern");
    case 5:
        //: The caption of the last page; "QVX" is the product's name.
        return QCoreApplication::translate("TNavigation", "QVX Part Number");
    default:
        return QString();
    }
}

bool TNavigation::NextEnabled(int page) const
{
    return page >= 1 && page <= PageCount && FNextEnabled[size_t(page)];
}

void TNavigation::SetNextEnabled(int page, bool enabled)
{
    if (page >= 1 && page <= PageCount)
        FNextEnabled[size_t(page)] = enabled;
}

void TNavigation::ShowPage(int page)
{
    if (FPage == Closed || page < 1 || page > PageCount)
        return;
    FCaption = CaptionOf(page);
    FPage = page;
}

bool TNavigation::Back()
{
    if (!BackEnabled(FPage))
        return false;
    ShowPage(FPage - 1);
    return true;
}
