#pragma once
// The export-window pattern: every card of an archive in the grid `grdRecords` (a QTableView
// over ExportGridModel; column 0 the row's number, never exported), some columns editable, and
// the export of what the grid holds to a spreadsheet file beside the executable, with the two
// questions, the failure message, the opening of the file, the help and the hints in `panInfo`.
// Each archive's export window states only its ExportTable.

#include "core/ArchiveSource.h"
#include "core/CardLayout.h"
#include "widgets/Showing.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class ClickImage;
class ExportGridModel;
class QLabel;
class QTableView;

struct ExportTable {
    struct GridColumn {
        const char *component;  // "colCliente"
        const char *header;     // shown in the grid, and written in the file unless `fileHeader`
        int width;
        int fileWidth;          // written in the file
        bool readOnly;
        // The card fields shown, each trimmed, joined by one blank (the whole is not trimmed:
        // a town without a province ends in a blank).
        QList<const char *> fields;
        // A value that is not made of fields (wins over `fields` when set): appends the cell's
        // Windows-1252 bytes to `out`.
        std::function<void(const CardView &, QByteArray &out)> value = {};
        // The header written in the file where it differs from the grid's.
        const char *fileHeader = nullptr;
    };

    QString caption;
    const CardLayout *layout = nullptr;
    ArchiveSource archive;  // ArchiveSource::fixed("Contatti.pro"), or a record window's label
    QString exportFile;   // "Contatti.xls"
    QString sheet;        // "Riepilogo Contatti"
    // Columns 1.. of the grid; column 0, the row number "N.", comes first by itself. The file
    // holds every column but that one, in the grid's order.
    QList<GridColumn> columns;
    QString helpTitle;
    QStringList helpParagraphs;
    // The cards shown (empty: every card).
    std::function<bool(const CardView &)> filter;
    // The archive and the filter of one filling of the grid, for a table whose cards depend on
    // a moment fixed when the grid fills (the chosen day): when set, made afresh before every
    // filling and used instead of `archive` and `filter`.
    struct Filling {
        ArchiveSource archive;
        std::function<bool(const CardView &)> filter;
    };
    std::function<Filling()> perFill;
};

class ExportWindow : public Showing<QDialog> {
    Q_OBJECT
public:
    explicit ExportWindow(const ExportTable &table, QWidget *parent = nullptr);

    ExportGridModel *model() const { return m_model; }
    const ExportTable &table() const { return m_table; }

    static QString firstQuestion();
    static QString successQuestion();
    static QString failureText();
    static QString initialInfo();

public slots:
    void FormShow();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdEsciClick();

protected:
    // Fills the grid from the archive (opened for reading). Returns false when the archive could
    // not be opened or read; the rows read before the failure stay.
    virtual bool fillGrid();
    // Closes a cell editor still open, keeping what was typed in it.
    void commitEditor();

    void shown() override { FormShow(); }

    ExportTable m_table;
    ExportGridModel *m_model = nullptr;
    QTableView *grdRecords = nullptr;
    ClickImage *cmdEsporta = nullptr;
    ClickImage *cmdGuida = nullptr;
    ClickImage *cmdEsci = nullptr;
    QLabel *panInfo = nullptr;
    class Delegate;
    Delegate *m_delegate = nullptr;
    // The last filling could not read the whole archive: the grid is not the archive, and an
    // export would replace the last good file with it.
    bool m_fillFailed = false;

private:
    // The window's contents, built when first needed.
    void buildGrid();
};
