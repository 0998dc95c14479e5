#pragma once
// The list-window pattern: the cards of an archive, one blank-padded line each, in a sorted list
// in a fixed-pitch font; the find box with its remembered key; printing of the list; the double
// click that loads the chosen card into the archive's window. Each archive's list window states
// only its ListTable; the search windows (SearchWindow) show the same results panel after their
// criteria panel.
//
// Each line keeps the position of its card: the double click loads the card that the line stands
// for (among identical lines, the one stored last), and never a card that the list left out.

#include "core/CardLayout.h"
#include "core/CardListModel.h"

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
    QString archiveFile;  // the archive's file name beside the executable ("Contatti.pro")
    const ListLine *line = nullptr;
    // The cards the window lists (empty: every card).
    std::function<bool(const CardView &)> filter;
    QString printTitle;
    int itemWidth = 1600;
    // When the list is built: on every showing (list windows), when the window is created
    // (lists that their archive builds at start-up; built from `archiveFile`, since the
    // constructor cannot reach an override of archivePath()), or by the window itself (search
    // windows).
    enum class Fill { OnShow, OnCreate, Never } fill = Fill::OnShow;
    CardLoader load;
};

class ListWindow : public QDialog {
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
    // The archive file's full path (yearly archives name theirs otherwise).
    virtual QString archivePath() const;
    // Builds the list: every card that the window's filter and `accept` take, in list order.
    // Returns false on an access failure; the lines gathered before it stay.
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

    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;

    ListTable m_table;
    CardListModel *m_model = nullptr;
    QWidget *panContainer = nullptr;
    QLineEdit *txtTrova = nullptr;
    QPushButton *btnTrova = nullptr;
    QListView *lstRecords = nullptr;
    QPushButton *btnChiudi = nullptr;
    QPushButton *btnStampa = nullptr;
    QVBoxLayout *m_resultsLayout = nullptr;
    QString m_findKey;  // the remembered find key, forgotten on every showing
};
