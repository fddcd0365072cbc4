#pragma once

#include <QComboBox>

namespace kestrel {

// An editable combo box over one of the fixed name lists. Typed text never inserts an
// entry nor completes itself: the window's rules alone turn text into a selection. The
// wheel acts only on a combo that has the focus, so scrolling the window past a species
// cannot change it.
class ListCombo : public QComboBox {
    Q_OBJECT
  public:
    ListCombo(const QStringList& names, QWidget* parent);

  signals:
    // The wheel changed the selection.
    void scrolled();

  protected:
    void wheelEvent(QWheelEvent* event) override;

  private:
    void connectTextRules();
    int textFieldWidth() const;
};

} // namespace kestrel
