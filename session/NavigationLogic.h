#pragma once

#include <QString>

#include <array>

// The wizard's navigation as plain data: the current page, the caption strip
// text and the enabled state of each page's Next button. The main window's
// widgets follow it.
class TNavigation
{
public:
    static constexpr int PageCount = 5;
    static constexpr int Closed = 0; // the final state

    TNavigation();

    int Page() const { return FPage; }
    QString Caption() const { return FCaption; }
    static QString CaptionOf(int page);

    // Next (or Finish) of the given page.
    bool NextEnabled(int page) const;
    void SetNextEnabled(int page, bool enabled);
    // Back of the given page; page 1 has none that works.
    static bool BackEnabled(int page) { return page >= 2 && page <= PageCount; }

    // The last step of a Next: the caption of page, then page becomes current.
    void ShowPage(int page);
    // Back: the caption of the previous page, then that page. Nothing else
    // changes, no enabled flag either. False on page 1.
    bool Back();
    // Finish, File > Exit or the close box.
    void Close() { FPage = Closed; }

private:
    int FPage = 1;
    QString FCaption;
    std::array<bool, PageCount + 1> FNextEnabled{};
};
