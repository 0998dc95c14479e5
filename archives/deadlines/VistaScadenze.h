#pragma once
// The three views of the deadlines archive (imminent, day, month): the export window's grid with
// the entries of one day's or one month's year file that pass the view's test, sorted on their
// key column (month, day, hours, minutes) with whole rows moving, so that the "N." column keeps
// each row's number in file order.
//
// The day is fixed when the grid fills: today for the imminent view, the date chosen on the
// deadlines window's calendar for the others; the file is that day's year's.

#include "patterns/ExportWindow.h"


class VistaScadenze : public ExportWindow {
    Q_OBJECT
public:
    enum class Kind { Imminent, Day, Month };

protected:
    VistaScadenze(Kind kind, QWidget *parent);

    bool fillGrid() override;

private:
    static ExportTable table(Kind kind);
};
