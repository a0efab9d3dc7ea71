/*
 * Gives the event procedures typed access to the main form's controls. A procedure receives a
 * KlavutMe and reaches a control through a Member, which pairs this form with an index into the
 * stored controls.
 */
#pragma once

#include "command_button.h"
#include "form.h"
#include "frame.h"
#include "klavut_description.h"
#include "label.h"
#include "picture_box.h"
#include "project.h"

// The main form, with one accessor for each of its stored controls.
class KlavutForm : public rt::Form {
 public:
  KlavutForm();

  template <class T>
  using Member = rt::Member<T>;
  static constexpr auto& kControls = klavut_description::kControls;

  // The name must match the stored one. Since the index is looked up by name, these members need
  // not follow the order of kControls, which is the order the form creates its controls in.
  Member<rt::CommandButton> Command1{*this, rt::IndexOf(kControls, "Command1")};
  Member<rt::CommandButton> cmdexit{*this, rt::IndexOf(kControls, "cmdexit")};
  Member<rt::PictureBox> picregen{*this, rt::IndexOf(kControls, "picregen")};
  Member<rt::PictureBox> picsonne{*this, rt::IndexOf(kControls, "picsonne")};
  Member<rt::CommandButton> cmdregen{*this, rt::IndexOf(kControls, "cmdregen")};
  Member<rt::CommandButton> cmdsonne{*this, rt::IndexOf(kControls, "cmdsonne")};
  Member<rt::Label> Label1{*this, rt::IndexOf(kControls, "Label1")};
};

// What each of the main form's event procedures receives.
using KlavutMe = rt::Frame<KlavutForm>;

void cmdexit_Click(KlavutMe Me);
void cmdsonne_Click(KlavutMe Me);
void cmdregen_Click(KlavutMe Me);
void Command1_Click(KlavutMe Me);
void Form_Load(KlavutMe Me);

// Without extern, a namespace-scope const would be private to its source file.
extern const rt::FormClass kKlavutClass;
