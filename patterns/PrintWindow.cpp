/*
 * Builds the modal card-print dialog and the report it prints. `templateJson` reads the shared
 * template, renames it, and appends for each row a frame, a label and a value object at a computed
 * height, then a divider and the footer. `sheet` pairs that JSON with the object names CardPrint
 * fills from the source window. The constructor lays out the title, the explanation lines, an
 * optional printer picture and the two buttons. "Stampa" hands the sheet and the source window to
 * CardPrint and closes the dialog only when printing succeeds.
 */
#include "patterns/PrintWindow.h"

#include "core/Formats.h"
#include "core/Names.h"
#include "platform/WindowRegistry.h"
#include "widgets/DialogFrame.h"
#include "widgets/Look.h"
#include "widgets/PictureView.h"
#include "widgets/Pictures.h"

#include <QFile>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Read by `templateJson` and also stored in the sheet, where it names the template in error
// messages.
const QString kTemplate = QStringLiteral(":/reports/scheda_documento.json");

// An object that takes its whole look from a named style of the template; only its name and
// vertical position are set here.
QJsonObject placed(const QString &name, const char *style, double y)
{
    QJsonObject o;
    o.insert(QStringLiteral("name"), name);
    o.insert(QStringLiteral("style"), QString::fromLatin1(style));
    o.insert(QStringLiteral("y"), y);
    return o;
}

}  // namespace

QString PrintWindow::headingText() { return QStringLiteral("Stampa scheda corrente"); }

QStringList PrintWindow::explanation()
{
    return {QStringLiteral("Questa operazione provvederà a"), QStringLiteral("stampare la scheda corrente su carta"),
            QStringLiteral("con i dati immessi dall'utente."), QStringLiteral("Premere il pulsante Stampa per"),
            QStringLiteral("dare avvio alla stampa oppure"), QStringLiteral("premere Annulla per annullare"),
            QStringLiteral("l'operazione.")};
}

QByteArray PrintWindow::templateJson(const PrintTable &table)
{
    QFile f(kTemplate);
    // An unreadable template yields an empty array.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Malformed JSON gives an empty root object, so every value read below comes out as 0.
    QJsonObject root = QJsonDocument::fromJson(f.readAll()).object();
    root.insert(QStringLiteral("name"), table.reportName);

    const QJsonObject rows = root.value(QStringLiteral("rows")).toObject();
    const double top = rows.value(QStringLiteral("top")).toDouble();
    const double step = rows.value(QStringLiteral("step")).toDouble();
    const double gap = rows.value(QStringLiteral("footerGap")).toDouble();
    // The frame style's height, used only to size the divider.
    const double rowHeight = root.value(QStringLiteral("styles")).toObject()
                                 .value(QStringLiteral("rowFrame")).toObject()
                                 .value(QStringLiteral("h")).toDouble();

    QJsonArray objects = root.value(QStringLiteral("objects")).toArray();
    const int n = int(table.rows.size());
    for (int i = 0; i < n; ++i) {
        const PrintTable::Row &row = table.rows.at(i);
        // A two-digit, zero-padded number: row index 0 gives "01", index 9 gives "10".
        const QString number = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        // With top 40 and step 9, row index 2 stands at 58.
        const double y = top + step * i;
        objects.append(placed(QStringLiteral("shpCampo") + number, "rowFrame", y));
        QJsonObject label = placed(QStringLiteral("titCampo") + number, "rowLabel", y);
        label.insert(QStringLiteral("text"), QString::fromUtf8(row.label));
        objects.append(label);
        // The value object carries the field's own name, with no number.
        objects.append(placed(QString::fromLatin1(row.field), "rowValue", y));
    }
    // With rows, the divider runs from the first frame's top to the last frame's bottom. With 5
    // rows, step 9 and a frame height of 8, it is 9 × 4 + 8 = 44 high.
    if (n > 0) {
        QJsonObject divider = placed(QStringLiteral("linSepara"), "divider", top);
        divider.insert(QStringLiteral("h"), step * (n - 1) + rowHeight);
        objects.append(divider);
    }
    // With top 40, step 9, 5 rows and a gap of 6, the footer stands at 91; with no rows it stands
    // at top + gap.
    const double footer = top + step * n + gap;
    objects.append(placed(QStringLiteral("shpCalce"), "footerFrame", footer));
    objects.append(placed(QStringLiteral("txtCalce"), "footerText", footer));
    root.insert(QStringLiteral("objects"), objects);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

CardPrint::Sheet PrintWindow::sheet(const PrintTable &table)
{
    CardPrint::Sheet s;
    s.templateJson = templateJson(table);
    s.templatePath = kTemplate;  // named in the messages when the template cannot be read
    s.titleObject = QStringLiteral("titArcataSup");
    s.title = table.heading;
    s.labelObject = QStringLiteral("titCampo%1");
    for (const PrintTable::Row &row : table.rows) {
        const QString field = QString::fromLatin1(row.field);
        // Each row prints its label and the single field of the same name.
        s.rows.append({QString::fromUtf8(row.label), {CardPrint::field(field)}, field});
    }
    s.footerObject = QStringLiteral("txtCalce");
    s.orientation = QPageLayout::Portrait;
    return s;
}

PrintWindow::PrintWindow(const PrintTable &table, QWidget *parent) : QDialog(parent), m_table(table)
{
    Formats::apply();
    for (const PrintTable::Row &r : table.rows)
        Names::tie(table.caption, table.source, QString::fromLatin1(r.field));
    Look::gradient(this, Qt::white, Look::dialogShade());

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(24, 18, 24, 18);
    v->setSpacing(2);
    lblTitolo = new QLabel(headingText(), this);
    lblTitolo->setObjectName(QStringLiteral("lblTitolo"));
    lblTitolo->setFont(Look::arial(table.titleSize, true));
    Look::textColour(lblTitolo, table.titleColour);
    v->addWidget(lblTitolo);
    v->addSpacing(10);
    auto *text = new QHBoxLayout;
    text->setSpacing(16);
    auto *lineBox = new QVBoxLayout;
    lineBox->setSpacing(2);
    const QStringList lines = explanation();
    for (int i = 0; i < lines.size(); ++i) {
        auto *l = new QLabel(lines.at(i), this);
        l->setObjectName(QStringLiteral("lblRiga%1").arg(i + 1));
        l->setFont(Look::verdana(10));
        lineBox->addWidget(l);
    }
    text->addLayout(lineBox);
    if (table.printerPicture)
        text->addWidget(new PictureView(this, QString(), Pictures::printer(72)), 0, Qt::AlignVCenter);
    v->addLayout(text);
    v->addSpacing(16);

    btnStampa = DialogFrame::button(this, QStringLiteral("btnStampa"), QStringLiteral("Stampa"));
    btnAnnulla = DialogFrame::button(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    // Neither button becomes the default when it gets focus, so Enter does not press one by
    // itself.
    btnStampa->setAutoDefault(false);
    btnAnnulla->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnAnnulla);
    buttons->addStretch(1);
    buttons->addWidget(btnStampa);
    v->addLayout(buttons);

    connect(btnStampa, &QPushButton::clicked, this, &PrintWindow::btnStampaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &PrintWindow::btnAnnullaClick);

    DialogFrame::fixed(this, table.caption, DialogFrame::Place::OverOwner);
}

QWidget *PrintWindow::sourceWindow() const
{
    // The window registered under the table's source comes first; otherwise the dialog's parent is
    // used.
    if (QWidget *w = WindowRegistry::find(m_table.source))
        return w;
    return parentWidget();
}

void PrintWindow::btnStampaClick()
{
    // The card as it stands on the screen of the archive window; the window closes once the
    // report has gone to the printer, and stays open over a failure that was reported.
    if (CardPrint::print(sourceWindow(), sheet(m_table)))
        close();
}

void PrintWindow::btnAnnullaClick() { close(); }
