#pragma once
// The base of a window with show and hide handlers (`FormShow`, `FormClose`): shown() runs each
// time the program shows the window (show(), exec(), setVisible()) and hidden() each time it
// hides it (hide(), close()), after the window's own show or hide handling; neither runs when
// the window system alone shows or hides the window (a restore after a minimise), nor while the
// window is being destroyed.
//
//     class TfrmX : public Showing<QDialog> { ... void shown() override { FormShow(); } };
//
// A window whose building was put off (LazyBuild) is built before it first shows.

#include "platform/LazyBuild.h"

#include <QHideEvent>
#include <QShowEvent>

template <class Base>
class Showing : public Base {
public:
    using Base::Base;

    void setVisible(bool visible) override
    {
        if (visible)
            LazyBuild::now(this);
        Base::setVisible(visible);
    }

protected:
    virtual void shown() {}
    virtual void hidden() {}

    void showEvent(QShowEvent *e) override
    {
        Base::showEvent(e);
        if (!e->spontaneous())
            shown();
    }
    void hideEvent(QHideEvent *e) override
    {
        Base::hideEvent(e);
        if (!e->spontaneous())
            hidden();
    }
};
