/*
 * Builds a window whose child widgets carry the object names of the book card layout's components,
 * so that code looking children up by name finds them. It adds a position label and three buttons
 * that open the book search, export and availability windows as secondary windows of this one.
 * `install` registers it under "TfrmLibri" with the object name "frmLibri".
 */
#pragma once
// TEMPORARY: a stand-in for the books window until it is built.
#include "archives/books/ExpLibri.h"
#include "archives/books/LibroCard.h"
#include "archives/books/TrovaDisponibili.h"
#include "archives/books/TrovaLibri.h"
#include "platform/Platform.h"
#include "platform/WindowRegistry.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class LibriStandIn : public QWidget {
public:
    LibriStandIn()
    {
        for (const CardField &f : Libro::layout().fields()) {
            // The widget kind follows the component's prefix: "chk" gets a check box, "lbl" or
            // "txtConvalida" a label, and any other name a line edit.
            QWidget *w = f.component.startsWith("chk") ? static_cast<QWidget *>(new QCheckBox(this))
                         : f.component.startsWith("lbl") || f.component == "txtConvalida"
                             ? static_cast<QWidget *>(new QLabel(this))
                             : static_cast<QWidget *>(new QLineEdit(this));
            w->setObjectName(f.component);
        }
        (new QLabel(this))->setObjectName("lblPosizione");
        auto *t = new QPushButton(this);
        t->setObjectName("cmdTrova");
        connect(t, &QPushButton::clicked, this, [this] {
            // The setup writes "libri" into the opened window's lblMemory label.
            Platform::runSecondary<TfrmTrovaLibri>(this, [](TfrmTrovaLibri &w) {
                w.findChild<QLabel *>("lblMemory")->setText("libri");
            });
        });
        auto *e = new QPushButton(this);
        e->setObjectName("cmdEsporta");
        connect(e, &QPushButton::clicked, this, [this] { Platform::runSecondary<TfrmExpLibri>(this); });
        auto *d = new QPushButton(this);
        d->setObjectName("cmdDisponibili");
        connect(d, &QPushButton::clicked, this, [this] {
            // Same "libri" setup as the search window.
            Platform::runSecondary<TfrmTrovaDisponibili>(this, [](TfrmTrovaDisponibili &w) {
                w.findChild<QLabel *>("lblMemory")->setText("libri");
            });
        });
    }
    static void install()
    {
        // Registers only when nothing holds the name, so an existing registration is kept and
        // repeated calls add nothing.
        if (!WindowRegistry::has("TfrmLibri"))
            WindowRegistry::add("TfrmLibri", "frmLibri", []() -> QWidget * { return new LibriStandIn; });
    }
};
