#include "klavut.h"
#include "quelltext.h"
#include "slot.h"

using rt::False;
using rt::Global;
using rt::StrVarVal;
using rt::True;

// The main form's event procedures. Each statement is one step: the control is fetched
// afresh, one operation runs and its status is tested at once.

void cmdexit_Click(KlavutMe Me) {
  Global->Unload(Me);
}

void cmdsonne_Click(KlavutMe Me) {
  Me->picsonne->Visible(True);
  Me->picregen->Visible(False);
  Me->Label1->FontUnderline(False);
  Me->Label1->Caption(StrVarVal(Me.VarCat(Me.VarCat(u" Die Sonne ", Me.Chr(13)), u"  scheint heute ")));
}

void cmdregen_Click(KlavutMe Me) {
  Me->picregen->Visible(True);
  Me->picsonne->Visible(False);
  Me->Label1->FontUnderline(False);
  Me->Label1->Caption(StrVarVal(Me.VarCat(Me.VarCat(u" Es regnet ", Me.Chr(13)), u"  heute ")));
}


void Command1_Click(KlavutMe Me) {
  Global->Load(Quelltext);
  Quelltext->Show();
}

void Form_Load(KlavutMe Me) {
  Me->picregen->Visible(False);
  Me->picsonne->Visible(False);
  Me->Label1->Caption(StrVarVal(Me.VarCat(Me.VarCat(u" Wie ist den heute ", Me.Chr(13)), u"    das Klavut ?? ")));
}
