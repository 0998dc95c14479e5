#pragma once
// The projects record window: one project card of the open year's file at a time. The header
// fields and the notes are always shown; the other fields lie on five pages, one shown at a
// time, chosen by the tabs at the left.

#include "patterns/RecordWindow.h"

#include <QList>

class ClickImage;
class QStackedWidget;

class TfrmReferti : public RecordWindow {
    Q_OBJECT
public:
    explicit TfrmReferti(QWidget *parent = nullptr);

    // The page shown, 1 (description) to 5 (costs).
    int section() const { return m_section; }

public slots:
    void cmdTrovaClick();
    void cmdScadutiClick();
    void cmdEsportaClick();
    void cmdStampaClick();
    void impResponsabileClick();
    void btnDescrizione_AClick() { chooseSection(1); }
    void btnPartecipanti_AClick() { chooseSection(2); }
    void btnMateriali_AClick() { chooseSection(3); }
    void btnRegistro_AClick() { chooseSection(4); }
    void btnCosti_AClick() { chooseSection(5); }

protected:
    void blankCard() override { selectSection(1); }
    void cardDuplicated() override { selectSection(1); }
    void requiredMissing(QWidget *) override { selectSection(1); }

private:
    struct Page {
        QWidget *panel = nullptr;
        ClickImage *clickable = nullptr;  // btnX_A
        ClickImage *selected = nullptr;   // btnX_B
        QWidget *first = nullptr;         // the field that a click on the tab focuses
    };

    void FormCreate();
    void buildPages();
    // Shows page `n` (1-5) and its selected tab, hides the others.
    void selectSection(int n);
    // A click on a tab: the page, and the focus in its first field.
    void chooseSection(int n);

    QList<Page> m_pages;
    QStackedWidget *m_stack = nullptr;  // the five pages, in one area
    int m_section = 1;
};

extern TfrmReferti *frmReferti;
