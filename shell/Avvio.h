#pragma once
// The start menu: one command per archive, the manual, the about and credits boxes, the
// maker's web site and the end of the program.

#include "core/Manuale.h"

#include <QWidget>

class ClickImage;

class TfrmAvvio : public QWidget {
    Q_OBJECT
public:
    explicit TfrmAvvio(QWidget *parent = nullptr);

    static QString guideTitle() { return Manuale::title(); }

public slots:
    void imgContattiClick();
    void imgScadenzeClick();
    void imgBolletteClick();
    void imgProgettiClick();
    void imgEventiClick();
    void imgLibriClick();
    void imgDocumentiClick();
    void imgDiplomiClick();
    void imgArticoliClick();
    void imgDVDClick();
    void imgInfoClick();
    void imgCopyrightClick();
    void imgGuidaClick();
    void imgSitoClick();
    void imgEsciClick();
    void FormCreate();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    // Shows the start-up window `global` of an archive in place of the menu; while the archive
    // is not there, nothing happens.
    void openArchive(const char *global);
    void endProgram();
    bool m_ending = false;
};

extern TfrmAvvio *frmAvvio;
