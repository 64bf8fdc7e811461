#pragma once

#include "docview/gui/AbstractViewFrameContainer.h"

#include <QMdiSubWindow>
#include <QString>

namespace nquarex::docview::gui {

class TriViewFrame;

// A docked container: an MDI sub-window of the main window's MDI area
// holding a single-view frame (for a document, a view, an arbitrary widget,
// or an adopted frame). floatWindow hands the frame to a new floating window
// and closes this one. Deletes itself on close.
class Z4OMdiSubWindow : public QMdiSubWindow, public AbstractViewFrameContainer
{
    Q_OBJECT

public:
    // An empty frame of the document.
    Z4OMdiSubWindow(const housekeeping::DocumentId& document, QWidget* parent);
    // A frame around the view.
    Z4OMdiSubWindow(AbstractView* view, QWidget* parent);
    // A frame without form around a widget of no document.
    Z4OMdiSubWindow(QWidget* content, QWidget* parent);
    // Adopts the frame from its old container.
    Z4OMdiSubWindow(ViewFrame* frame, QWidget* parent);

    void updateDecoration() override;
    void buildViewContextMenu(const DocumentContextInformation& context, AbstractView* view, QMenu& menu) override;
    void activateView(const ViewId& id) override;
    void releaseFrame() override { m_frame = nullptr; }
    void closeFrame() override;

public slots:
    void floatWindow(QString tabText);
    void floatWindow();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void finish(QWidget* viewWidget);
};

// A docked container holding a tri-view frame.
class Z4OTriViewMdiSubWindow : public QMdiSubWindow, public AbstractViewFrameContainer
{
    Q_OBJECT

public:
    Z4OTriViewMdiSubWindow(AbstractView* view, QWidget* parent);
    Z4OTriViewMdiSubWindow(ViewFrame* frame, QWidget* parent);

    void updateDecoration() override;
    void buildViewContextMenu(const DocumentContextInformation& context, AbstractView* view, QMenu& menu) override;
    void activateView(const ViewId& id) override;
    void releaseFrame() override { m_frame = nullptr; }
    void closeFrame() override;
    virtual TriViewFrame* triViewFrame() const;

public slots:
    void floatWindow();

protected:
    void closeEvent(QCloseEvent* event) override;
};

} // namespace nquarex::docview::gui
