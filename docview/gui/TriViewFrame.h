#pragma once

#include "docview/gui/ViewFrame.h"

class QFrame;
class QSplitter;

namespace nquarex::docview::gui {

// A view frame that holds up to three views of one document: a 3D view and
// a map view (2D map or web map) side by side in an inner splitter, over a
// section view in the outer splitter. The frame keeps one side bar and one
// bottom bar for all three; the bars of the view being activated are the
// visible ones. The current view is marked by a sunken yellow border and a
// click makes a view current. The base's view field holds the 3D view.
// The frame never deletes its views. GUI thread only.
class TriViewFrame : public ViewFrame
{
    Q_OBJECT

public:
    explicit TriViewFrame(AbstractView* view);
    ~TriViewFrame() override;

    // Types 1 to 4 (3D, map, section, web map).
    static bool compatible(AbstractView* view);
    // The tri-view frame around the presentation's current view, or null.
    static TriViewFrame* getActiveTriViewFrame();

    // The present views in the order 3D, section, map.
    std::vector<AbstractView*> views() override;
    AbstractView* activeView() override;
    // True only when this removed the frame's last view.
    bool releaseView(const ViewId& id) override;
    void createUI(const housekeeping::DocumentId& document, QWidget* viewWidget, bool floating) override;

    virtual bool addView(AbstractView* view);
    // Marks the current view's wrapper sunken (with two or three views).
    virtual void updateTriViewDecoration();

    bool hasRoomForView(AbstractView* view);
    // Gives the whole area to the active view (full screen).
    void maximiseActiveView();
    AbstractView* get3DView() const { return m_view.data(); }
    AbstractView* getMapView() const { return m_mapView.data(); }
    AbstractView* getSectionView() const { return m_sectionView.data(); }
    QSplitter* outerSplitter() const { return m_outer; }
    QSplitter* innerSplitter() const { return m_inner; }

public slots:
    void showShowButton() override;
    void hideShowButton() override;
    void showToolbars() override;

protected slots:
    void onViewDestroyed(QObject* object);

protected:
    void resizeShowButton() override { }
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Every size to the mean when there are two or more and their sum is 10 or more.
    static void makeSpitterEven(QSplitter* splitter);

private:
    void makeSplitters();
    // The wrapper of the view (its parent frame), or null.
    static QFrame* wrapperOf(AbstractView* view);
    // Takes the view's wrapper out of the frame and forgets the view.
    void dropView(QPointer<AbstractView>& view, QPointer<QToolButton>& button);

    QSplitter* m_outer = nullptr;
    QSplitter* m_inner = nullptr;
    QPointer<AbstractView> m_mapView;
    QPointer<AbstractView> m_sectionView;
    QPointer<QToolButton> m_mapShowButton;
    QPointer<QToolButton> m_sectionShowButton;
};

} // namespace nquarex::docview::gui
