#pragma once

#include "global.h"
#include "label.h"
#include "picture_box.h"
#include "ref.h"
#include "run_time_error.h"
#include "text_string.h"
#include "variant.h"

namespace rt {

// What an event procedure calls on an object: each tested operation with its status test
// following at once, raising the run-time error of a failed call.
template <class T>
class Tested;

template <>
class Tested<PictureBox> {
 public:
  explicit Tested(PictureBox& box) : box_(box) {}
  void Visible(Boolean visible) { TestStatus(box_.SetVisible(visible), box_, "Visible"); }

 private:
  PictureBox& box_;
};

template <>
class Tested<Label> {
 public:
  explicit Tested(Label& label) : label_(label) {}
  void Caption(const String& text) { TestStatus(label_.SetCaption(text.View()), label_, "Caption"); }
  void FontUnderline(Boolean underline) { TestStatus(label_.SetFontUnderline(underline), label_, "FontUnderline"); }

 private:
  Label& label_;
};

template <>
class Tested<Form> {
 public:
  explicit Tested(Form& form) : form_(form) {}
  void Show(const Variant& modal = Variant::Missing(), const Variant& owner = Variant::Missing()) {
    TestStatus(form_.Show(modal, owner), form_, "Show");
  }

 private:
  Form& form_;
};

// The form arrives as a counted reference of the caller's, held until the call has been tested.
template <>
class Tested<GlobalObject> {
 public:
  explicit Tested(GlobalObject& global) : global_(global) {}
  void Load(Ref<Form> form) { TestStatus(global_.Load(*form), global_, "Load"); }
  void Unload(Ref<Form> form) { TestStatus(global_.Unload(*form), global_, "Unload"); }

 private:
  GlobalObject& global_;
};

}  // namespace rt
