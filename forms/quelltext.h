#pragma once

#include "form.h"
#include "project.h"
#include "slot.h"

// The source-text form: a picture of the main form's code, no controls, no code of its own.
class QuelltextForm : public rt::Form {
 public:
  QuelltextForm();
};

// The form's default instance, made on first use and never cleared.
extern rt::DefaultInstance<QuelltextForm> Quelltext;

extern const rt::FormClass kQuelltextClass;
