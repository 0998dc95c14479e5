#pragma once
// The search-window pattern: a criteria panel `panAvvio` (criteria described as data, with their
// Enter chain), the searching notice, the counting and matching rule, the count line, and the
// results panel of the list-window pattern. What the double click writes is chosen by the
// caller tag in `lblMemory`, through the window's tag table.
//
// Counting and matching: a criterion counts when its text is not blank after trimming; a card
// is listed when every counted criterion, lower-cased (a-z only) and taken as typed, occurs in
// its field, lower-cased. A criterion of blanks only counts neither way.

#include "core/SearchCriteria.h"
#include "patterns/ListWindow.h"
#include "platform/Platform.h"

#include <QByteArray>
#include <QLabel>
#include <QList>
#include <QString>
#include <vector>

class QLineEdit;
class QPushButton;

struct SearchCriterion {
    const char *component;  // "txtCliente"
    const char *label;      // "Cognome e nome contatto:"
    const char *field;      // the card field searched, "Cliente"
    // The yellow focus rectangle behind it: "eff" + the component's name without its prefix
    // ("effCliente") unless named here ("effCampo01").
    const char *focusName = nullptr;
};

// One row of a search window's tag table: the trimmed tag, compared exactly, and what the
// double click does with the chosen card.
struct SearchTag {
    QString tag;
    CardLoader load;
};

struct SearchTable {
    ListTable list;  // its `fill` is ignored: the search fills the list
    // In the order of the panel and of the Enter chain; Enter in the last goes back to the first.
    QList<SearchCriterion> criteria;
    // The criteria stand in this many columns, row by row: with two, the first two side by side,
    // then the next two.
    int columns = 1;
    QList<SearchTag> tags;
};

class SearchWindow : public ListWindow {
    Q_OBJECT
public:
    explicit SearchWindow(const SearchTable &table, QWidget *parent = nullptr);

    // Runs a fresh search window of class W, owned by `owner`, with the caller tag `tag` in its
    // `lblMemory` (which tells the double click where the chosen card goes), and destroys it
    // when it closes: how an archive window's search commands open it.
    template <typename W>
    static void run(QWidget *owner, const QString &tag)
    {
        Platform::runSecondary<W>(owner, [&tag](W &w) { static_cast<SearchWindow &>(w).lblMemory->setText(tag); });
    }

    // The count line after a search of `n` lines, worded by the table's countLine.
    QString countText(int n) const;
    static QString waitText();

public slots:
    void btnCercaMouseDown();
    void btnCercaClick();
    void btnAnnullaClick();

protected:
    void onShow() override;
    void onClose() override;
    void loadCard(const CardView &card, int position) override;
    bool eventFilter(QObject *o, QEvent *e) override;

    SearchTable m_search;
    QWidget *panAvvio = nullptr;
    QList<QLineEdit *> m_criteria;
    QPushButton *btnCerca = nullptr;
    QPushButton *btnAnnulla = nullptr;
    QLabel *lblAttendere = nullptr;
    QLabel *lblConta = nullptr;
    QLabel *lblMemory = nullptr;
    QLabel *lblTrovate = nullptr;

private:
    // The window's contents, built when first needed.
    void buildSearch();
};
