// SPDX-FileCopyrightText: 2026 Tessaryn Puzzle developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "controls/ControlAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QMessageBox>

#include "controls/DialogLayer.h"
#include "controls/PuzzleMemo.h"
#include "controls/TrovGameButton.h"
#include "controls/TrovLinkLabel.h"
#include "controls/VistaQuadCheckBox.h"

namespace {

// TileNamer stays null until SetTileNamer sets it. While it is null, a tile's name is whatever Qt
// gives.
TTileNamer TileNamer = nullptr;

// The press action for a pressable role, and the widget's own (focus) actions.
QStringList WithPress(QStringList actions, const QString& press) {
  // The press action comes first, ahead of the widget's own actions.
  actions.prepend(press);
  return actions;
}

class TGameButtonAccessible : public QAccessibleWidget {
 public:
  explicit TGameButtonAccessible(TTrovGameButton* button) : QAccessibleWidget(button) {}

  TTrovGameButton* Button() const { return static_cast<TTrovGameButton*>(widget()); }

  // The role is whatever the button's AccessibleRole holds. Only the Button role gets the default
  // and pressed states and the press action below.
  QAccessible::Role role() const override { return Button()->AccessibleRole; }

  // A caption is the name unless the program gave one; '#' splits it into two lines.
  QString text(QAccessible::Text t) const override {
    QString text = QAccessibleWidget::text(t);
    // A caption is used only when Qt finds no name. Its two lines are joined with a space.
    if (t == QAccessible::Name && text.isEmpty()) {
      const TCaptionLines lines = SplitCaption(Button()->Caption());
      text = lines.TwoLines ? lines.Line1 + QLatin1Char(' ') + lines.Line2 : lines.Line1;
    }
    return text;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (Button()->Disabled()) state.disabled = true;
    if (role() == QAccessible::Button) {
      state.defaultButton = Button()->Default();
      // A button reads as pressed while it is either Pressed or Downed.
      state.pressed = Button()->Pressed() || Button()->Downed();
    }
    return state;
  }

  QStringList actionNames() const override {
    // A disabled button, or one with another role, offers no press action.
    if (role() != QAccessible::Button || Button()->Disabled())
      return QAccessibleWidget::actionNames();
    return WithPress(QAccessibleWidget::actionNames(), pressAction());
  }

  void doAction(const QString& action) override {
    // A press acts only in the Button role. Any other action is handed to Qt.
    if (action == pressAction() && role() == QAccessible::Button)
      Button()->Click();
    else
      QAccessibleWidget::doAction(action);
  }
};

class TTileAccessible : public QAccessibleWidget {
 public:
  // A tile always reports the Button role.
  explicit TTileAccessible(TPuzzleMemo* tile) : QAccessibleWidget(tile, QAccessible::Button) {}

  TPuzzleMemo* Tile() const { return static_cast<TPuzzleMemo*>(widget()); }

  QString text(QAccessible::Text t) const override {
    // The name comes from the tile's row, column and ShowMemo, through the namer.
    if (t == QAccessible::Name && TileNamer)
      return TileNamer(Tile()->Row, Tile()->Column, Tile()->ShowMemo);
    return QAccessibleWidget::text(t);
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = Tile()->Pressed();
    // The keyboard's frame is where keyboard play acts: the tile in focus.
    state.focusable = true;
    state.focused = Tile()->Framed();
    return state;
  }
};

class TCheckBoxAccessible : public QAccessibleWidget {
 public:
  // RadioCheck decides the role once, when the interface is made.
  explicit TCheckBoxAccessible(TVistaQuadCheckBox* box)
      : QAccessibleWidget(box, box->RadioCheck ? QAccessible::RadioButton : QAccessible::CheckBox) {
  }

  TVistaQuadCheckBox* Box() const { return static_cast<TVistaQuadCheckBox*>(widget()); }

  QString text(QAccessible::Text t) const override {
    QString text = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && text.isEmpty()) text = Box()->Caption();
    return text;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // The box is always reported as checkable, whether checked or not.
    state.checkable = true;
    state.checked = Box()->Checked();
    if (!Box()->Enabled()) state.disabled = true;
    return state;
  }

  QStringList actionNames() const override {
    if (!Box()->Enabled()) return QAccessibleWidget::actionNames();
    return WithPress(QAccessibleWidget::actionNames(), toggleAction());
  }

  void doAction(const QString& action) override {
    // Both toggle and press click the box, although only toggle is listed among its actions.
    if (action == toggleAction() || action == pressAction())
      Box()->Click();
    else
      QAccessibleWidget::doAction(action);
  }
};

class TLinkLabelAccessible : public QAccessibleWidget {
 public:
  explicit TLinkLabelAccessible(TTrovLinkLabel* label)
      : QAccessibleWidget(label, QAccessible::Link) {}

  TTrovLinkLabel* Label() const { return static_cast<TTrovLinkLabel*>(widget()); }

  QString text(QAccessible::Text t) const override {
    QString text = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && text.isEmpty()) text = Label()->text();
    return text;
  }

  QStringList actionNames() const override {
    // A link always offers press, with no check of whether it is enabled.
    return WithPress(QAccessibleWidget::actionNames(), pressAction());
  }

  void doAction(const QString& action) override {
    if (action == pressAction())
      Label()->Click();
    else
      QAccessibleWidget::doAction(action);
  }
};

// Inside a layer the layer is the dialog, named by the dialog's title; the
// dialog itself is a pane of it, so that a screen reader meets one dialog.
class TDialogAccessible : public QAccessibleWidget {
 public:
  explicit TDialogAccessible(QDialog* dialog) : QAccessibleWidget(dialog, QAccessible::Dialog) {}

  QAccessible::Role role() const override {
    // The role is worked out on each query from the dialog's current parent.
    return qobject_cast<TDialogLayer*>(widget()->parentWidget()) ? QAccessible::Pane
                                                                 : QAccessible::Dialog;
  }
};

// Qt asks once per class of the object's ancestry, most derived first: the first
// question settles it, so subclasses of the controls get the same interface.
QAccessibleInterface* ControlFactory(const QString&, QObject* object) {
  // A window made straight from QWidget (the main window, the intro) is a frame, not a filler.
  if (auto* widget = qobject_cast<QWidget*>(object);
      widget && widget->isWindow() && !qobject_cast<QDialog*>(widget) &&
      widget->metaObject()->superClass() == &QWidget::staticMetaObject)
    return new QAccessibleWidget(widget, QAccessible::Window);
  // Each check uses qobject_cast, so subclasses of a control match it too.
  if (auto* button = qobject_cast<TTrovGameButton*>(object))
    return new TGameButtonAccessible(button);
  if (auto* tile = qobject_cast<TPuzzleMemo*>(object)) return new TTileAccessible(tile);
  if (auto* box = qobject_cast<TVistaQuadCheckBox*>(object)) return new TCheckBoxAccessible(box);
  if (auto* label = qobject_cast<TTrovLinkLabel*>(object)) return new TLinkLabelAccessible(label);
  // The layer itself gets a plain Dialog interface, and the dialog inside it becomes a Pane
  // through TDialogAccessible.
  if (auto* layer = qobject_cast<TDialogLayer*>(object))
    return new QAccessibleWidget(layer, QAccessible::Dialog);
  // Message boxes keep Qt's own interface, which reads their text out.
  if (auto* dialog = qobject_cast<QDialog*>(object); dialog && !qobject_cast<QMessageBox*>(dialog))
    return new TDialogAccessible(dialog);
  // Returning nullptr leaves the object to Qt's own interfaces.
  return nullptr;
}

}  // namespace

void InstallControlAccessibility() {
  // The static initializer runs only once, so repeated calls install the factory a single time.
  static const bool installed = [] {
    QAccessible::installFactory(ControlFactory);
    return true;
  }();
  (void)installed;
}

// A later call replaces the namer, and null turns naming off.
void SetTileNamer(TTileNamer namer) { TileNamer = namer; }

void NotifyAccessibleNameChanged(QWidget* widget) {
  // Nothing is sent while no assistive client is listening.
  if (!QAccessible::isActive()) return;
  QAccessibleEvent event(widget, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void NotifyAccessibleFocus(QWidget* widget) {
  if (!QAccessible::isActive()) return;
  // The widget is reported as having the focus.
  QAccessibleEvent event(widget, QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

void NotifyAccessibleStateChanged(QWidget* widget, bool checked, bool disabled) {
  if (!QAccessible::isActive()) return;
  // A default State has every flag false. The two set here mark which flags changed, not their new
  // values, so passing false for both reports no change.
  QAccessible::State changed;
  changed.checked = checked;
  changed.disabled = disabled;
  QAccessibleStateChangeEvent event(widget, changed);
  QAccessible::updateAccessibility(&event);
}
