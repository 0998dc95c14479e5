#include "dialogs/Calendario.h"

#include "dialogs/Targets.h"

#include "core/Formats.h"
#include "platform/LazyBuild.h"
#include "platform/Platform.h"
#include "platform/WindowRegistry.h"
#include "widgets/DialogFrame.h"
#include "widgets/FieldRules.h"
#include "widgets/Look.h"

#include <QCalendarWidget>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

VELMORA_WINDOW(TfrmCalendario, frmCalendario)

namespace {
// The date field that `tag` names, or nullptr when the tag is unknown or its window or field
// does not exist.
QWidget *targetField(const QString &tag)
{
    // Each archive registers the date fields of its windows (dialogs/Targets.h); tags are
    // compared exactly, untrimmed.
    for (const Targets::Date &t : Targets::dates()) {
        if (tag != QLatin1String(t.tag))
            continue;
        QWidget *w = WindowRegistry::find(QString::fromLatin1(t.window));
        return w ? w->findChild<QWidget *>(QString::fromLatin1(t.field)) : nullptr;
    }
    return nullptr;
}
}  // namespace

TfrmCalendario::TfrmCalendario(QWidget *parent) : Showing<QDialog>(parent)
{
    setObjectName(QStringLiteral("frmCalendario"));

    LazyBuild::later(this, [this] { buildWindow(); });
}

void TfrmCalendario::buildWindow()
{
    Look::gradient(this, Qt::white, Look::umber());

    lblCampo001 = new QLabel(QStringLiteral("Importare una data:"), this);
    lblCampo001->setObjectName(QStringLiteral("lblCampo001"));

    bkgCalendario = new QFrame(this);
    bkgCalendario->setObjectName(QStringLiteral("bkgCalendario"));
    Look::solid(bkgCalendario, Look::dialogShade());
    calAppuntamenti = new QCalendarWidget(bkgCalendario);
    calAppuntamenti->setObjectName(QStringLiteral("calAppuntamenti"));
    auto *bkgLayout = new QVBoxLayout(bkgCalendario);
    bkgLayout->addWidget(calAppuntamenti);

    btnAnnulla = DialogFrame::button(this, "btnAnnulla", QStringLiteral("Annulla"));
    btnImportaData = DialogFrame::button(this, "btnImportaData", QStringLiteral("Importa"));

    lblMemory = new QLabel(this);
    lblMemory->setObjectName(QStringLiteral("lblMemory"));
    lblMemory->hide();

    auto *main = new QVBoxLayout(this);
    main->addWidget(lblCampo001);
    main->addWidget(bkgCalendario);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAnnulla);
    buttons->addWidget(btnImportaData);
    main->addLayout(buttons);

    connect(btnImportaData, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &TfrmCalendario::btnAnnullaClick);

    DialogFrame::fixed(this, QStringLiteral(" Importazione data"), DialogFrame::Place::OverOwner);
    FormCreate();
}

void TfrmCalendario::FormCreate()
{
    Formats::apply();
    // The calendar always starts on today, whatever the field holds.
    calAppuntamenti->setSelectedDate(Platform::now().date());
}

void TfrmCalendario::btnImportaDataClick()
{
    QWidget *field = targetField(lblMemory->text());
    if (!field)
        return;  // unknown tag or no such window: nothing is written, the picker stays open
    FieldRules::setTextOf(field, Formats::shortDate(calAppuntamenti->selectedDate()));
    close();
}

void TfrmCalendario::btnAnnullaClick() { close(); }
