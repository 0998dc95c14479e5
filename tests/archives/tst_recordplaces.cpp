// Where the record windows put their commands and their fields, on a window of 1366 pixels:
//  - the commands stand in a toolbar row along the top, left to right, or in a column at the
//    right, top to bottom, each window's in its own order (the arrows and the position included);
//  - the books and DVD fields stand in rows of two halves, one below another across the window:
//    every left field starts at one x and every right field at another, the labels beside the
//    fields, a field of a whole row spanning both halves, a field alone in its row in the left one;
//  - the documents' card fields stand in one body, the digital copy of documents and diplomas in
//    a strip along the bottom, across the window;
//  - a code shows whole in its field.
// The orders and the rows are written out here, as the windows are meant to show them, not read
// back from the windows' own tables.
#include "support/TestSupport.h"

#include "app/startup/Startup.h"
#include "platform/WindowRegistry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

namespace {

// A maximised window on a 1366x768 screen, less the window manager's title bar.
const QSize kWindow(1366, 720);

QRect placeOf(const QWidget *w, const QWidget *top) { return QRect(w->mapTo(top, QPoint(0, 0)), w->size()); }

QString at(const QRect &r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

bool overlapVertically(const QRect &a, const QRect &b) { return a.top() <= b.bottom() && b.top() <= a.bottom(); }

// The card fields a user types into or ticks, as placed in the window's panel.
QList<QWidget *> fieldsOf(QWidget *top)
{
    QList<QWidget *> fields;
    QWidget *panel = top->findChild<QWidget *>(QStringLiteral("panContainer"));
    if (!panel)
        return fields;
    for (QWidget *w : panel->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(top) || w->objectName().isEmpty())
            continue;
        if (qobject_cast<QLineEdit *>(w) && qobject_cast<QComboBox *>(w->parentWidget()))
            continue;  // a combo box's own edit
        if (qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QPlainTextEdit *>(w) ||
            qobject_cast<QCheckBox *>(w))
            fields << w;
    }
    return fields;
}

// The widget that holds `w` directly in the panel `panContainer`, below the scroll area's canvas.
QWidget *blockOf(QWidget *w)
{
    for (QWidget *p = w; p && p->parentWidget(); p = p->parentWidget())
        if (p->parentWidget()->objectName() == QLatin1String("panContainer"))
            return p;
    return nullptr;
}

// One row of the books and DVD windows: the left field and its label, and the right one, if any
// (`span`: the left field takes the whole row).
struct HalfRow {
    const char *left;
    const char *leftLabel;
    const char *right = nullptr;
    const char *rightLabel = nullptr;
    bool span = false;
};
constexpr bool kSpan = true;

}  // namespace

Q_DECLARE_METATYPE(HalfRow)

class TstRecordPlaces : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void commandsStandInTheirOrder_data();
    void commandsStandInTheirOrder();
    void rowsOfHalvesLineUp_data();
    void rowsOfHalvesLineUp();
    void documentsFieldsStandInOneBody();
    void digitalCopyStandsInAStripAtTheBottom_data();
    void digitalCopyStandsInAStripAtTheBottom();
    void codesShowWhole_data();
    void codesShowWhole();

private:
    std::unique_ptr<TestSupport::Fixture> m_fx;
    QList<QWidget *> m_windows;
    QWidget *shown(const QString &name);
};

void TstRecordPlaces::initTestCase()
{
    m_fx = std::make_unique<TestSupport::Fixture>();
    m_windows = WindowRegistry::createAll(Startup::creationOrder());
}

void TstRecordPlaces::cleanupTestCase() { qDeleteAll(m_windows); }

// The record window `name` shown at the size of a maximised window; the deadlines window with a
// year opened, so that its record panel shows.
QWidget *TstRecordPlaces::shown(const QString &name)
{
    for (QWidget *w : std::as_const(m_windows))
        if (w->isVisible())
            w->hide();
    QWidget *w = WindowRegistry::find(name);
    if (!w)
        return nullptr;
    w->show();
    w->setWindowState(Qt::WindowNoState);
    w->setGeometry(QRect(QPoint(0, 0), kWindow));
    if (auto *year = w->findChild<QLineEdit *>(QStringLiteral("txtAnno")); year && name == QLatin1String("frmScadenzario")) {
        year->setText(QStringLiteral("2024"));
        TestSupport::click(w->findChild<QWidget *>(QStringLiteral("btnApri")));
    }
    QApplication::processEvents();
    return w;
}

void TstRecordPlaces::commandsStandInTheirOrder_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("row");  // a row along the top; otherwise a column at the right
    QTest::addColumn<QStringList>("order");
    const QStringList books = {"cmdNuovo",    "cmdDuplica",   "cmdSalva",     "cmdTrova",   "cmdFile",
                               "cmdStampa",   "cmdPrimo",     "cmdIndietro",  "lblPosizione", "cmdAvanti",
                               "cmdUltimo",   "cmdEsporta",   "cmdDisponibili", "cmdGuida", "cmdEsci"};
    QTest::newRow("books") << "frmLibri" << true << books;
    QTest::newRow("DVD") << "frmDVD" << true << books;
    QTest::newRow("events") << "frmRegistro" << true << books;
    QTest::newRow("projects") << "frmReferti" << true
                              << QStringList{"cmdNuovo",   "cmdDuplica", "cmdSalva",  "cmdTrova",     "cmdFile",
                                             "cmdStampa",  "cmdPrimo",   "cmdIndietro", "lblPosizione", "cmdAvanti",
                                             "cmdUltimo",  "cmdEsporta", "cmdScaduti", "cmdGuida",    "cmdEsci"};
    QTest::newRow("articles") << "frmBibliografie" << true
                              << QStringList{"cmdNuovo",  "cmdSalva",  "cmdTrova",  "cmdCartella", "cmdWord",
                                             "cmdPrimo",  "cmdIndietro", "lblPosizione", "cmdAvanti", "cmdUltimo",
                                             "cmdExcel",  "cmdGuida",  "cmdEsci"};
    QTest::newRow("diplomas") << "frmDiplomi" << true
                              << QStringList{"cmdNuovo",   "cmdDuplica", "cmdSalva",      "cmdTrova",     "cmdFile",
                                             "cmdStampa",  "cmdPrimo",   "cmdIndietro",   "lblPosizione", "cmdAvanti",
                                             "cmdUltimo",  "cmdEsporta", "cmdConsegnato", "cmdGuida",     "cmdEsci"};
    QTest::newRow("documents") << "frmAltri" << true
                               << QStringList{"cmdNuovo",   "cmdDuplica", "cmdSalva",        "cmdTrova",     "cmdFile",
                                              "cmdStampa",  "cmdPrimo",   "cmdIndietro",     "lblPosizione", "cmdAvanti",
                                              "cmdUltimo",  "cmdEsporta", "cmdDaCompletare", "cmdGuida",     "cmdEsci"};
    QTest::newRow("contacts") << "frmClienti" << false
                              << QStringList{"cmdNuovo",  "cmdDuplica", "cmdFile",       "cmdSalva",    "cmdTrova",
                                             "cmdAnteprima", "cmdStampa", "cmdPDF",      "cmdRicontatta", "cmdEsporta",
                                             "cmdGuida",  "cmdEsci",    "cmdPrimo",      "cmdIndietro", "lblPosizione",
                                             "cmdAvanti", "cmdUltimo"};
    QTest::newRow("bills") << "frmBolletta" << false
                           << QStringList{"cmdPrimo",    "cmdIndietro", "lblPosizione", "cmdAvanti",   "cmdUltimo",
                                          "btnNuovo",    "btnDuplica",  "btnSalva",     "btnTrova",    "btnAllegati",
                                          "btnAnteprima", "btnStampa",  "btnScadenze",  "btnScadute",  "btnEsporta",
                                          "btnGuida",    "btnEsci"};
    QTest::newRow("deadlines") << "frmScadenzario" << false
                               << QStringList{"cmdNuovo",    "cmdDuplica", "cmdSalva",      "cmdTrova",
                                              "cmdImporta",  "cmdStampa",  "cmdEsporta",    "cmdDaConfermare",
                                              "cmdDaEffettuare", "cmdEffettuate", "cmdGuida", "cmdEsci",
                                              "cmdPrimo",    "cmdIndietro", "lblPosizione", "cmdAvanti", "cmdUltimo"};
}

void TstRecordPlaces::commandsStandInTheirOrder()
{
    QFETCH(QString, window);
    QFETCH(bool, row);
    QFETCH(QStringList, order);
    QWidget *w = shown(window);
    QVERIFY(w);
    QList<QRect> places;
    QRect all;
    for (const QString &name : order) {
        auto *c = w->findChild<QWidget *>(name);
        QVERIFY2(c && c->isVisible(), qPrintable(name));
        places << placeOf(c, w);
        all |= places.last();
    }
    for (int i = 1; i < order.size(); ++i) {
        const QRect &before = places.at(i - 1), &now = places.at(i);
        const QString pair = order.at(i - 1) + QStringLiteral(" ") + at(before) + QStringLiteral(", ") + order.at(i) +
                             QStringLiteral(" ") + at(now);
        if (row) {
            // Left to right on one line.
            QVERIFY2(now.left() > before.right() && overlapVertically(now, places.first()), qPrintable(pair));
        } else {
            // Top to bottom; side by side on one line of the column, left to right.
            const bool below = now.top() > before.bottom();
            const bool beside = overlapVertically(now, before) && now.left() > before.right();
            QVERIFY2(below || beside, qPrintable(pair));
        }
    }
    // A row stands above the fields, along the top; a column at their right.
    const QList<QWidget *> fields = fieldsOf(w);
    QVERIFY(fields.size() >= 8);
    for (QWidget *f : fields) {
        const QRect place = placeOf(f, w);
        if (row)
            QVERIFY2(place.top() > all.bottom(), qPrintable(f->objectName() + QStringLiteral(" ") + at(place)));
        else
            QVERIFY2(place.right() < all.left(), qPrintable(f->objectName() + QStringLiteral(" ") + at(place)));
    }
    // A row is a toolbar across the top: it begins at the left of the fields, and nothing but the
    // panel's and the toolbar's margins stands above it, however much room the fields leave.
    if (row) {
        int left = INT_MAX;
        for (QWidget *f : fields)
            left = qMin(left, placeOf(f, w).left());
        QVERIFY2(all.left() <= left, qPrintable(at(all)));
        QVERIFY2(all.top() <= 24, qPrintable(at(all)));
    }
}

void TstRecordPlaces::rowsOfHalvesLineUp_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QList<HalfRow>>("rows");
    QTest::newRow("books") << "frmLibri"
                           << QList<HalfRow>{
                                  {"txtTitolo", "Titolo libro:", nullptr, nullptr, kSpan},
                                  {"txtCodice", "Codice:", "txtScaffale", "Scaffale:"},
                                  {"txtAutore", "Autore:", "txtNazione", "Nazione:"},
                                  {"txtCuratore", "Curatore:"},
                                  {"txtDewey", "Dewey:", "txtPagine", "Pagine:"},
                                  {"txtGenere", "Genere:", "txtGiudizio", "Giudizio:"},
                                  {"txtEditore", "Casa editrice:", "txtIsbn", "ISBN:"},
                                  {"txtCitta", "Città:", "txtAnno", "Anno:"},
                                  {"txtVolumi", "Volumi:", "txtPrezzo", "Prezzo:"},
                                  {"txtCollana", "Collana:", "txtFormato", "Formato:"},
                                  {"txtOriginale", "Titolo originale:", nullptr, nullptr, kSpan},
                                  {"txtLingua", "Lingua:", "txtPrima", "1^ pubbl."},
                                  {"txtTraduttore", "Traduttore:", "txtVersione", "Versione:"},
                                  {"txtNote", "Note:", nullptr, nullptr, kSpan},
                                  {"txtPrestato", "Prestato a:", "txtScadenza", "Data prestito:"},
                                  {"chkAnnullata", nullptr},
                              };
    QTest::newRow("DVD") << "frmDVD"
                         << QList<HalfRow>{
                                {"txtTitolo", "Titolo DVD:", nullptr, nullptr, kSpan},
                                {"txtCodice", "Codice:", "txtScaffale", "Scaffale:"},
                                {"txtRegia", "Regia:", "txtNazione", "Nazione:"},
                                {"txtProtagonista", "Protagonista:"},
                                {"txtAnno", "Anno:", "txtDurata", "Durata:"},
                                {"txtGenere", "Genere:", "txtGiudizio", "Giudizio:"},
                                {"txtDistribuzione", "Distribuzione:", "txtSceneggiatura", "Sceneggiatura:"},
                                {"txtCollana", "Collana:", "txtPrezzo", "Prezzo:"},
                                {"txtCast", "Cast:", nullptr, nullptr, kSpan},
                                {"txtContenuti", "Contenuti:", nullptr, nullptr, kSpan},
                                {"txtOriginale", "Titolo originale:", nullptr, nullptr, kSpan},
                                {"txtLingua", "Lingua originale:", "txtAltreLingue", "Altre lingue:"},
                                {"txtSottotitoli", "Sottotitoli:", "txtPremi", "Premi:"},
                                {"txtNote", "Note:", nullptr, nullptr, kSpan},
                                {"txtPrestato", "Prestato a:", "txtScadenza", "Scadenza:"},
                                {"chkAnnullata", nullptr},
                            };
}

void TstRecordPlaces::rowsOfHalvesLineUp()
{
    QFETCH(QString, window);
    QFETCH(QList<HalfRow>, rows);
    QWidget *w = shown(window);
    QVERIFY(w);
    const auto place = [w](const char *name) {
        auto *f = w->findChild<QWidget *>(QLatin1String(name));
        return f ? placeOf(f, w) : QRect();
    };
    // Where the halves begin: the first row of two.
    int leftX = -1, rightX = -1, rightEnd = -1;
    for (const HalfRow &r : rows) {
        if (r.right) {
            leftX = place(r.left).left();
            rightX = place(r.right).left();
            rightEnd = place(r.right).right();
            break;
        }
    }
    QVERIFY(leftX > 0 && rightX > leftX + 200);
    QRect above;
    for (const HalfRow &r : rows) {
        const QRect left = place(r.left);
        QVERIFY2(left.isValid(), r.left);
        const QString what = QString::fromLatin1(r.left) + QStringLiteral(" ") + at(left);
        // One row below another.
        QVERIFY2(above.isNull() || left.top() > above.bottom(), qPrintable(what + QStringLiteral(" under ") + at(above)));
        above = left;
        if (r.leftLabel) {
            QCOMPARE(left.left(), leftX);
        } else {
            // The check box on its panel, in the left half.
            QVERIFY2(left.left() >= leftX - 120 && left.right() < rightX, qPrintable(what));
        }
        if (r.span)
            QVERIFY2(left.right() >= rightEnd - 40, qPrintable(what));  // a button may stand at its end
        else
            QVERIFY2(left.right() < rightX - 20, qPrintable(what));
        if (r.right) {
            const QRect right = place(r.right);
            QVERIFY2(right.isValid(), r.right);
            QCOMPARE(right.left(), rightX);
            QVERIFY2(overlapVertically(left, right), qPrintable(what + QStringLiteral(" beside ") + at(right)));
            above = above.united(right);
        }
        // Each label beside its field, at its left, on the field's line.
        const QList<QPair<const char *, const char *>> labelled = {{r.left, r.leftLabel}, {r.right, r.rightLabel}};
        for (const auto &[field, text] : labelled) {
            if (!field || !text)
                continue;
            QLabel *label = TestSupport::labelShowing(w, QString::fromUtf8(text));
            QVERIFY2(label, text);
            const QRect l = placeOf(label, w), f = place(field);
            QVERIFY2(l.right() < f.left() && overlapVertically(l, f) && l.center().y() > f.top() &&
                         l.center().y() < f.bottom(),
                     qPrintable(QString::fromUtf8(text) + QStringLiteral(" ") + at(l) + QStringLiteral(" beside ") +
                                at(f)));
        }
    }
}

void TstRecordPlaces::documentsFieldsStandInOneBody()
{
    QWidget *w = shown(QStringLiteral("frmAltri"));
    QVERIFY(w);
    // The ten rows of the card, in one body.
    const QList<QStringList> rows = {
        {"txtDocumento", "txtProtocollo"},
        {"txtProduttore", "txtIndirizzoPro", "txtDataPro"},
        {"txtDestinatario", "txtIndirizzoDes", "txtDataDes"},
        {"txtOggetto"},
        {"txtTipo", "txtClassificazione", "txtFascicolo"},
        {"txtFormato", "txtPagine", "txtAllegati"},
        {"txtRiferimenti"},
        {"txtLivello", "txtSoftware", "txtLuogo"},
        {"txtSoggetti", "chkDaCompletare"},
        {"txtNote"},
    };
    QWidget *body = nullptr;
    QRect above;
    for (const QStringList &row : rows) {
        QRect line;
        for (const QString &name : row) {
            auto *f = w->findChild<QWidget *>(name);
            QVERIFY2(f, qPrintable(name));
            QWidget *block = blockOf(f);
            QVERIFY2(block, qPrintable(name));
            if (!body)
                body = block;
            QVERIFY2(block == body, qPrintable(name + QStringLiteral(" stands outside the body of txtDocumento")));
            const QRect place = placeOf(f, w);
            QVERIFY2(line.isNull() || (overlapVertically(place, line) && place.left() > line.right()),
                     qPrintable(name + QStringLiteral(" ") + at(place)));
            line = line.isNull() ? place : line.united(place);
        }
        QVERIFY2(above.isNull() || line.top() > above.bottom(), qPrintable(row.first() + QStringLiteral(" ") + at(line)));
        above = line;
    }
    QCOMPARE(body->palette().color(body->backgroundRole()), QColor(Qt::white));
}

void TstRecordPlaces::digitalCopyStandsInAStripAtTheBottom_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("documents") << "frmAltri";
    QTest::newRow("diplomas") << "frmDiplomi";
}

void TstRecordPlaces::digitalCopyStandsInAStripAtTheBottom()
{
    QFETCH(QString, window);
    QWidget *w = shown(window);
    QVERIFY(w);
    auto *copy = w->findChild<QLineEdit *>(QStringLiteral("txtCopia"));
    QVERIFY(copy);
    QWidget *strip = blockOf(copy);
    QVERIFY(strip);
    const QRect stripPlace = placeOf(strip, w);
    for (QWidget *f : fieldsOf(w)) {
        if (strip->isAncestorOf(f))
            continue;
        const QRect place = placeOf(blockOf(f), w);
        // Below every other field, and across the window: as wide as the blocks above it.
        QVERIFY2(stripPlace.top() > place.bottom(), qPrintable(f->objectName() + QStringLiteral(" ") + at(place)));
        QVERIFY2(stripPlace.left() <= place.left() && stripPlace.right() >= place.right(),
                 qPrintable(f->objectName() + QStringLiteral(" ") + at(place) + QStringLiteral(", strip ") +
                            at(stripPlace)));
    }
}

void TstRecordPlaces::codesShowWhole_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("events IBAN") << "frmRegistro" << "txtIban" << "IT60X0542811101000000123456";
    QTest::newRow("contacts IBAN") << "frmClienti" << "txtIban" << "IT60X0542811101000000123456";
    QTest::newRow("diplomas candidate") << "frmDiplomi" << "txtCandidato" << "Rossi Mario Niccolò";
}

void TstRecordPlaces::codesShowWhole()
{
    QFETCH(QString, window);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QWidget *w = shown(window);
    QVERIFY(w);
    auto *e = w->findChild<QLineEdit *>(field);
    QVERIFY(e);
    QVERIFY2(TestSupport::textRoom(e) >= e->fontMetrics().horizontalAdvance(value),
             qPrintable(QStringLiteral("%1 of %2 pixels").arg(TestSupport::textRoom(e)).arg(e->fontMetrics().horizontalAdvance(value))));
}


QTEST_MAIN(TstRecordPlaces)
#include "tst_recordplaces.moc"
