/*
 * Shows the cards of an archive, all of them or those a filter keeps, in an editable grid and
 * writes that grid to a spreadsheet file. The constructor checks every field name and defers
 * buildGrid through LazyBuild. FormShow, run from shown(), calls fillGrid, which scans the archive
 * into ExportGridModel one row at a time and records any failure in m_fillFailed. cmdEsportaClick
 * first commits an open cell editor through the Delegate, then refuses a grid from a failed
 * filling, asks the first question, saves model columns 1 onward through SpreadsheetFile, and
 * offers to open the file.
 */
#include "patterns/ExportWindow.h"


#include "dialogs/Help.h"
#include "platform/LazyBuild.h"
#include "platform/Misc.h"

#include "core/ArchiveFile.h"
#include "core/ArchiveTexts.h"
#include "widgets/ClickImage.h"
#include "core/ExportGridModel.h"
#include "core/Formats.h"
#include "widgets/Hints.h"
#include "core/ListLine.h"
#include "widgets/DialogFrame.h"
#include "widgets/Look.h"
#include "core/SpreadsheetFile.h"
#include "platform/Platform.h"
#include "widgets/Pictures.h"
#include "widgets/PictureView.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVarLengthArray>
#include <QVBoxLayout>

#include <vector>

// The grid's cell editor, remembered so that an export can first close it and keep its text.
class ExportWindow::Delegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override
    {
        // Every editor the view asks for is remembered; the QPointer turns null once the view
        // deletes it.
        QWidget *e = QStyledItemDelegate::createEditor(parent, option, index);
        m_editor = e;
        return e;
    }

    // Clears m_editor before emitting, so a second call does nothing. Commit comes before close so
    // the typed text reaches the model before the editor goes away.
    void commitOpenEditor()
    {
        // The view hides an editor that it has closed (and deletes it later).
        if (!m_editor || !m_editor->isVisible())
            return;
        QWidget *e = m_editor;
        m_editor = nullptr;
        emit commitData(e);
        emit closeEditor(e, QAbstractItemDelegate::NoHint);
    }

private:
    // Mutable because createEditor, which sets it, is const.
    mutable QPointer<QWidget> m_editor;
};

QString ExportWindow::firstQuestion()
{
    return QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda "
                          "del numero di schede presenti in archivio.\r\n\r\nSi vuole esportare i "
                          "dati adesso?");
}

QString ExportWindow::successQuestion()
{
    return QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\n"
                          "Si vuole aprire il file di Excel?");
}

QString ExportWindow::failureText()
{
    return QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                          "Accertarsi che il file di Excel non sia già aperto.");
}

QString ExportWindow::initialInfo() { return QStringLiteral("Esportazione archivio in Microsoft Excel."); }

ExportWindow::ExportWindow(const ExportTable &table, QWidget *parent) : Showing<QDialog>(parent), m_table(table)
{
    Formats::apply();
    setWindowTitle(table.caption);
    setWindowFlags(DialogFrame::withoutWindowButtons());
    DialogFrame::place(this, DialogFrame::Place::ScreenCentre);
    setFixedSize(1100, 700);

    // Every field and column the table names exists, or the program stops here.
    for (const ExportTable::GridColumn &c : table.columns)
        for (const char *name : c.fields)
            table.layout->at(QString::fromLatin1(name));

    // The contents are built later by LazyBuild, not in the constructor.
    LazyBuild::later(this, [this] { buildGrid(); });
}

void ExportWindow::buildGrid()
{
    Look::solid(this, Look::lightGrey());

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);

    // The white band with the logo, the pointing hand and the three commands.
    auto *band = new QWidget(this);
    Look::solid(band, Qt::white);
    auto *h = new QHBoxLayout(band);
    h->setContentsMargins(12, 6, 12, 6);
    auto *logo = new PictureView(band, QString(), Pictures::tile(QStringLiteral("V"), Look::midnightBlue(), 48));
    auto *hand = new PictureView(band, QString(), Pictures::tile(QStringLiteral("\u261E"), Look::orange(), 40));
    cmdEsporta = new ClickImage(band, QStringLiteral("cmdEsporta"), QString(),
                                Pictures::tile(QStringLiteral("X"), Look::spreadsheetGreen(), 48));
    cmdGuida = new ClickImage(band, QStringLiteral("cmdGuida"), QString(),
                              Pictures::tile(QStringLiteral("?"), Look::slateBlue(), 48));
    cmdEsci = new ClickImage(band, QStringLiteral("cmdEsci"), QString(),
                             Pictures::tile(QStringLiteral("\u2716"), Look::crimson(), 48));
    h->addWidget(logo);
    h->addStretch(1);
    h->addWidget(hand);
    h->addWidget(cmdEsporta);
    h->addWidget(cmdGuida);
    h->addWidget(cmdEsci);
    v->addWidget(band);

    // The grid: column 0 is the row number, then the archive's columns.
    QList<ExportGridModel::Column> cols;
    // The row-number column is never editable; an archive column is editable unless it is
    // readOnly.
    cols.append({QStringLiteral("colNum"), QStringLiteral("N."), false});
    for (const ExportTable::GridColumn &c : m_table.columns)
        cols.append({QString::fromLatin1(c.component), QString::fromUtf8(c.header), !c.readOnly});
    m_model = new ExportGridModel(cols, this);

    grdRecords = new QTableView(this);
    grdRecords->setObjectName(QStringLiteral("grdRecords"));
    m_delegate = new Delegate(grdRecords);
    grdRecords->setItemDelegate(m_delegate);
    grdRecords->setModel(m_model);
    grdRecords->setAlternatingRowColors(true);
    grdRecords->setWordWrap(false);
    grdRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    grdRecords->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    grdRecords->verticalHeader()->hide();
    grdRecords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdRecords->verticalHeader()->setDefaultSectionSize(21);
    grdRecords->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Fixed widths: nothing measures the rows.
    grdRecords->setColumnWidth(0, 60);
    // Archive columns sit one place to the right of their index in m_table.columns, after the
    // 60-wide number column.
    for (int i = 0; i < m_table.columns.size(); ++i)
        grdRecords->setColumnWidth(i + 1, m_table.columns.at(i).width);
    v->addWidget(grdRecords, 1);

    panInfo = new QLabel(initialInfo(), this);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    panInfo->setFont(Look::tahoma(12));
    panInfo->setContentsMargins(10, 4, 10, 4);
    panInfo->setAutoFillBackground(true);
    Look::solid(panInfo, Look::slateBlue());
    Look::textColour(panInfo, Qt::white);
    v->addWidget(panInfo);

    Hints::markBare(panInfo);
    Hints::install(this, panInfo,
                   {{cmdEsporta, QStringLiteral("Esporta l'archivio in formato Microsoft Excel.")},
                    {cmdGuida, QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
                    {cmdEsci, QStringLiteral("Esci da questo ambiente di lavoro.")}});

    connect(cmdEsporta, &ClickImage::clicked, this, &ExportWindow::cmdEsportaClick);
    connect(cmdGuida, &ClickImage::clicked, this, &ExportWindow::cmdGuidaClick);
    connect(cmdEsci, &ClickImage::clicked, this, &ExportWindow::cmdEsciClick);
}

void ExportWindow::FormShow()
{
    // Set again on every filling, so a later filling that succeeds allows the export again.
    m_fillFailed = !fillGrid();
    if (m_fillFailed)
        Platform::plain(this, ArchiveTexts::accessFailure());
}

bool ExportWindow::fillGrid()
{
    const CardLayout &layout = *m_table.layout;
    // Each column's fields, resolved once; most columns show one field, whose index is kept
    // apart so that a cell of the grid costs a look at one number. The bytes a row's cells can
    // take at most follow from the fields' capacities (a computed cell is guessed, and a row
    // that outgrows the guess still comes whole).
    QList<QList<int>> fields;
    std::vector<int> single;
    qsizetype maxCellBytes = 0;
    // Each field adds its capacity plus one. For example, two fields of capacity 30 and 2 give 31
    // + 3 = 34, and a value column adds a guessed 64.
    for (const ExportTable::GridColumn &c : m_table.columns) {
        QList<int> f;
        for (const char *name : c.fields) {
            f.append(layout.at(QString::fromLatin1(name)));
            maxCellBytes += layout.field(f.last()).capacity + 1;
        }
        if (c.value)
            maxCellBytes += 64;
        // A column with no value and exactly one field keeps that field's index; any other column
        // gets -1 and takes the slower paths in the scan.
        single.push_back(!c.value && f.size() == 1 ? f.first() : -1);
        fields.append(f);
    }
    const int columns = int(m_table.columns.size());

    // perFill is called once per filling, so its archive and filter reflect the moment the grid
    // fills.
    const ExportTable::Filling filling =
        m_table.perFill ? m_table.perFill() : ExportTable::Filling{m_table.archive, m_table.filter};
    const auto &filter = filling.filter;
    // beginFill comes before the open and endFill after the close, whatever happened, so rows read
    // before a failure stay in the model.
    m_model->beginFill();
    ArchiveFile file(layout, filling.archive.path());
    // The grid's rows are counted in an int: an archive of more cards is refused.
    bool ok = file.open(ArchiveFile::Read) && file.count() <= ArchiveFile::MaxShown;
    if (ok) {
        m_model->reserve(int(file.count()));
        // Each row is written straight into the grid's storage.
        ExportGridModel::RowBuilder row(columns, *m_model, maxCellBytes);
        QByteArray joined;
        QVarLengthArray<QByteArrayView, 8> pieces;
        const int *one = single.data();
        int number = 0;
        ok = file.scan([&](const CardView &card, qint64) {
            // A card the filter rejects returns true so the scan goes on; it takes no number, so
            // the numbers run 1, 2, 3 over the cards shown.
            if (filter && !filter(card))
                return true;
            row.begin();
            for (int c = 0; c < columns; ++c) {
                if (one[c] >= 0) {
                    const QByteArrayView s = card.trimmedSlot(one[c]);
                    row.add(s.data(), int(s.size()));
                    continue;
                }
                const ExportTable::GridColumn &col = m_table.columns.at(c);
                if (col.value) {
                    // Reused across cells and cards to avoid a new allocation each time.
                    joined.resize(0);  // keeps its capacity
                    col.value(card, joined);
                    row.add(joined.constData(), int(joined.size()));
                    continue;
                }
                const QList<int> &f = fields.at(c);
                // Up to 8 pieces fit in the array without a heap allocation.
                pieces.resize(f.size());
                for (qsizetype i = 0; i < f.size(); ++i)
                    pieces[i] = card.trimmedSlot(f.at(i));
                row.addJoined(pieces.constData(), int(pieces.size()));
            }
            // The pre-increment gives the first card shown the number 1.
            m_model->appendRow(++number, row);
            return true;
        });
    }
    // Closed whether the open or the scan succeeded or not.
    file.close();
    m_model->endFill();
    return ok;
}

void ExportWindow::commitEditor() { m_delegate->commitOpenEditor(); }

void ExportWindow::cmdEsportaClick()
{
    // What is being typed in a cell belongs to the grid before it is written.
    commitEditor();
    // A grid that is not the whole archive is never written over the last export.
    if (m_fillFailed) {
        Platform::plain(this, ArchiveTexts::accessFailure());
        return;
    }
    if (!Platform::question(this, firstQuestion()))
        return;

    QList<SpreadsheetFile::Column> columns;
    for (const ExportTable::GridColumn &c : m_table.columns)
        columns.append({QString::fromUtf8(c.fileHeader ? c.fileHeader : c.header), c.fileWidth});
    const QString path = Platform::programFile(m_table.exportFile);
    // The file's column 0 reads model column 1, so the row number is never written.
    const auto cell = [this](int row, int column) { return m_model->cell(row, column + 1); };
    if (!SpreadsheetFile::save(path, m_table.sheet, columns, m_model->rowCount(), cell)) {
        Platform::plain(this, failureText());
        return;
    }
    if (Platform::question(this, successQuestion()))
        TMisc::Open(QLatin1Char('"') + path + QLatin1Char('"'));
}

void ExportWindow::cmdGuidaClick()
{
    Help::show(this, m_table.helpTitle, m_table.helpParagraphs);
}

void ExportWindow::cmdEsciClick() { close(); }
