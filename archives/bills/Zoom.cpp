/*
 * Builds the zoom window: a near-black dialog holding a charcoal frame with the photograph inside,
 * opened maximised. A left click on the photograph or on the frame's margin around it closes the
 * window. The photograph reports its clicks through its own clicked signal. The frame has no such
 * signal, so the window filters the frame's events and treats a left-button release there as a
 * click.
 */
#include "archives/bills/Zoom.h"

#include "widgets/Look.h"
#include "widgets/PhotoBox.h"
#include "platform/WindowRegistry.h"

#include <QEvent>
#include <QFrame>
#include <QMouseEvent>
#include <QVBoxLayout>

VELMORA_WINDOW(TfrmZoom, frmZoom)

TfrmZoom::TfrmZoom(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmZoom"));
    setWindowTitle(QStringLiteral(" Fare clic sulla foto per chiudere questa finestra"));
    Look::solid(this, Look::nearBlack());

    panContainer = new QFrame(this);
    panContainer->setObjectName(QStringLiteral("panContainer"));
    Look::solid(panContainer, Look::charcoal());
    // Without this filter, eventFilter never sees the frame's events, and clicks on the margin
    // would do nothing.
    panContainer->installEventFilter(this);

    // The photograph is fitted to its area keeping its proportions; the area grows with the
    // window from its design size.
    imgFoto = new PhotoBox(panContainer, QStringLiteral("imgFoto"));
    imgFoto->setMinimumSize(320, 240);
    imgFoto->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    imgFoto->setCursor(Qt::PointingHandCursor);
    connect(imgFoto, &PhotoBox::clicked, this, &TfrmZoom::imgFotoClick);

    auto *inner = new QVBoxLayout(panContainer);
    inner->setContentsMargins(12, 12, 12, 12);
    inner->addWidget(imgFoto);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 16, 16, 16);
    outer->addWidget(panContainer);

    Look::maximised(this);
}

void TfrmZoom::imgFotoClick() { close(); }
void TfrmZoom::panContainerClick() { close(); }

bool TfrmZoom::eventFilter(QObject *watched, QEvent *event)
{
    // Only a left-button release on the frame closes the window and is consumed. Any other event,
    // or any event of another watched object, goes on to the default handling.
    if (watched == panContainer && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        panContainerClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
