#pragma once
// The list-window pattern: the cards of an archive, one blank-padded line each, in a sorted list
// in a fixed-pitch font; the find box with its remembered key; printing of the list; the double
// click that loads the chosen card into the archive's window. Each archive's list window states
// only its ListTable; the search windows (SearchWindow) show the same results panel after their
// criteria panel.
//
// Each line keeps the position of its card: the double click loads the card that the line stands
// for (among identical lines, the one stored last), and never a card that the list left out.

#include "core/ArchiveSource.h"
#include "core/CardLayout.h"
#include "core/CardListModel.h"
#include "patterns/ListBox.h"
#include "widgets/Showing.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>

class ListLine;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QVBoxLayout;

// What a double click does with the chosen card; `position` is 1-based.
using CardLoader = std::function<void(const CardView &card, int position)>;

struct ListTable {
    QString caption;
    const CardLayout *layout = nullptr;
    ArchiveSource archive;  // ArchiveSource::fixed("Contatti.pro"), or a record window's label
    const ListLine *line = nullptr;
    // The cards the window lists (empty: every card).
    std::function<bool(const CardView &)> filter;
    QString printTitle;
    int itemWidth = 1600;
    // When the list is built: on every showing (list windows), when the window is created
    // (lists that their archive builds at start-up), or by the window itself (search windows).
    enum class Fill { OnShow, OnCreate, Never } fill = Fill::OnShow;
    // The count line of the windows that have one (the search windows), %1 standing for the
    // number of lines: "Il presente elenco contiene %1 schede." in some archives.
    QString countLine = QStringLiteral("Il presente riepilogo contiene %1 schede.");
    CardLoader load;
};

class ListWindow : public Showing<QDialog> {
    Q_OBJECT
public:
    explicit ListWindow(const ListTable &table, QWidget *parent = nullptr);

    CardListModel *model() const { return m_model; }
    const ListTable &table() const { return m_table; }

    // The loaders that the archives' tables name.
    // The whole card and its position into the record window held in `global` ("frmClienti").
    static CardLoader loadInto(const QString &global);
    // Some fields into components of the window held in `global`: (component, card field).
    static CardLoader copyInto(const QString &global, const QList<QPair<QString, QString>> &fields);

    static QString emptyListText();

public slots:
    void FormShow();
    void FormClose();
    void btnTrovaClick();
    void btnStampaClick();
    void btnChiudiClick();
    void lstRecordsDblClick();

protected:
    // The archive file's full path, as the table's source names it now.
    QString archivePath() const { return m_table.archive.path(); }
    // Builds the list: every card that the window's filter and `accept` take, in list order
    // (the archive opened for reading). Returns false on an access failure; the lines gathered
    // before it stay. The caller reports the failure: showing does, creation does not.
    bool fillList(const std::function<bool(const CardView &)> &accept = {});
    // What the double click does with the chosen card: the table's loader.
    virtual void loadCard(const CardView &card, int position);
    // What showing does beyond forgetting the find key (list windows build their list).
    virtual void onShow();
    virtual void onClose();

    // The count line of the search windows, placed above the list.
    QLabel *addCountLine();
    // Selects a row and brings it into view; -1 clears the selection.
    void selectRow(int row);
    int selectedRow() const;

    void shown() override { FormShow(); }
    void hidden() override { FormClose(); }

    ListTable m_table;
    CardListModel *m_model = nullptr;
    QWidget *panContainer = nullptr;
    QLineEdit *txtTrova = nullptr;
    QPushButton *btnTrova = nullptr;
    QListView *lstRecords = nullptr;
    QPushButton *btnChiudi = nullptr;
    QPushButton *btnStampa = nullptr;
    QVBoxLayout *m_resultsLayout = nullptr;
    ListBox::Find m_find;  // the find box and its remembered key, forgotten on every showing
private:
    // The window's contents, built when first needed.
    void buildList();
};
