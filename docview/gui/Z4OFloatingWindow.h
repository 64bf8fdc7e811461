#pragma once

#include "docview/gui/AbstractViewFrameContainer.h"
#include "docview/gui/Z4OAbstractFloatingWindow.h"

#include <QByteArray>

namespace nquarex::docview::gui {

class TriViewFrame;

// A floating top-level window holding a single-view frame. It adopts the
// frame from its old container; dock() hands the frame to a new MDI
// sub-window and closes this window. Deletes itself on close.
class Z4OFloatingWindow : public Z4OAbstractFloatingWindow, public AbstractViewFrameContainer
{
    Q_OBJECT

public:
    Z4OFloatingWindow(ViewFrame* frame, QWidget* parent);

    void updateDecoration() override;
    void buildViewContextMenu(const DocumentContextInformation& context, AbstractView* view, QMenu& menu) override;
    void activateView(const ViewId& id) override;
    void releaseFrame() override { m_frame = nullptr; }
    void closeFrame() override;

public slots:
    void dock();
    void toggleFullScreen();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
};

// A floating top-level window holding a tri-view frame; it keeps the
// splitter states of the frame while in full screen.
class Z4OTriViewFloatingWindow : public Z4OAbstractFloatingWindow, public AbstractViewFrameContainer
{
    Q_OBJECT

public:
    Z4OTriViewFloatingWindow(ViewFrame* frame, QWidget* parent);

    void updateDecoration() override;
    void buildViewContextMenu(const DocumentContextInformation& context, AbstractView* view, QMenu& menu) override;
    void activateView(const ViewId& id) override;
    void releaseFrame() override { m_frame = nullptr; }
    void closeFrame() override;
    virtual TriViewFrame* triViewFrame() const;

public slots:
    void dock();
    void toggleFullScreen();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QByteArray m_outerState;
    QByteArray m_innerState;
};

} // namespace nquarex::docview::gui
