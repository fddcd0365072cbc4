#pragma once

#include <QComboBox>

class QAbstractItemModel;

namespace kestrel {

// An editable combo box over one of the fixed name lists. Typed text never inserts an
// entry nor completes itself: the window's rules alone turn text into a selection. The
// wheel acts only on a combo that has the focus, so scrolling the window past a species
// cannot change it. The combos of one list share one model of its names: nothing may
// change it, and it must outlive them.
class ListCombo : public QComboBox {
    Q_OBJECT
  public:
    ListCombo(QAbstractItemModel* names, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

  signals:
    // The wheel changed the selection.
    void scrolled();

  protected:
    void wheelEvent(QWheelEvent* event) override;

  private:
    void makeEditable();
    void useFixedSizePolicy() const;
    void connectTextRules();
    int textFieldWidth() const;
};

} // namespace kestrel
