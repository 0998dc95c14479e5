#pragma once
// The three views of the deadlines archive (imminent, day, month): the export window's grid with
// the entries of one day's or one month's year file that pass the view's test, sorted on their
// key column (month, day, hours, minutes) with whole rows moving, so that the "N." column keeps
// each row's number in file order.
//
// The day is fixed when the grid fills: today for the imminent view, the date chosen on the
// deadlines window's calendar for the others; the file is that day's year's.

#include "patterns/ExportWindow.h"

#include <QByteArray>
#include <QDate>
#include <memory>

class VistaScadenze : public ExportWindow {
    Q_OBJECT
public:
    enum class Kind { Imminent, Day, Month };

    // The day the grid was last filled for.
    QDate day() const { return m_chosen->day; }

protected:
    VistaScadenze(Kind kind, QWidget *parent);

    bool fillGrid() override;

private:
    // The day of a filling, set before it, and its date and year as a card stores them
    // (Windows-1252), made once for the filling rather than once per card.
    struct Chosen {
        QDate day;
        QByteArray date;
        QByteArray year;
    };
    VistaScadenze(Kind kind, QWidget *parent, std::shared_ptr<Chosen> chosen);
    static ExportTable table(Kind kind, const std::shared_ptr<Chosen> &chosen);

    Kind m_kind;
    std::shared_ptr<Chosen> m_chosen;
};
