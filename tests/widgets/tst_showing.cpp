// The show and hide handlers of the windows (`FormShow`, `FormClose`): run on every show and hide
// by the program, never on one by the window system alone, never on a window being destroyed.

#include "widgets/Showing.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>

namespace {

struct Counts {
    int shown = 0;
    int hidden = 0;
};

template <class Base>
class Probe : public Showing<Base> {
public:
    explicit Probe(Counts *counts) : m_counts(counts) {}

protected:
    void shown() override { ++m_counts->shown; }
    void hidden() override { ++m_counts->hidden; }

private:
    Counts *m_counts;
};

}  // namespace

class TstShowing : public QObject {
    Q_OBJECT
private slots:
    void showAndHideByTheProgram();
    void windowSystemAlone();
    void dialog();
    void destroyedWhileShown();
};

void TstShowing::showAndHideByTheProgram()
{
    Counts c;
    Probe<QWidget> w(&c);
    w.show();
    QCOMPARE(c.shown, 1);
    w.show();  // already shown: nothing happens
    QCOMPARE(c.shown, 1);
    w.hide();
    QCOMPARE(c.hidden, 1);
    w.setVisible(true);
    QCOMPARE(c.shown, 2);
    w.close();
    QCOMPARE(c.hidden, 2);
}

void TstShowing::windowSystemAlone()
{
    // A restore after a minimise: the window system's own show and hide.
    Counts c;
    Probe<QWidget> w(&c);
    w.show();
    QShowEvent show;
    QSpontaneKeyEvent::setSpontaneous(&show);
    QApplication::instance()->notify(&w, &show);  // sendEvent would clear the flag
    QHideEvent hide;
    QSpontaneKeyEvent::setSpontaneous(&hide);
    QApplication::instance()->notify(&w, &hide);
    QCOMPARE(c.shown, 1);
    QCOMPARE(c.hidden, 0);
}

void TstShowing::dialog()
{
    Counts c;
    Probe<QDialog> d(&c);
    d.show();
    QCOMPARE(c.shown, 1);
    d.accept();
    QCOMPARE(c.hidden, 1);
}

void TstShowing::destroyedWhileShown()
{
    // The window hides as it is destroyed, when its own part is already gone: no handler runs.
    Counts c;
    auto *d = new Probe<QDialog>(&c);
    d->show();
    delete d;
    auto *w = new Probe<QWidget>(&c);
    w->show();
    delete w;
    QCOMPARE(c.shown, 2);
    QCOMPARE(c.hidden, 0);
}

QTEST_MAIN(TstShowing)
#include "tst_showing.moc"
