/*
 * Declares one factory function for each page, all of the same shape: an App by reference in, a
 * Page pointer out. App and Page are only declared ahead, so a source that includes this needs
 * neither class's header until it uses the objects themselves.
 */
#pragma once
// The factory of each page; each family defines its own.
namespace zelmora {

class App;
class Page;

Page* makeFormAvvio(App&);
Page* makeFormMenu(App&);

Page* makeForm1(App&);
Page* makeForm2(App&);
Page* makeForm3(App&);
Page* makeForm4(App&);
Page* makeForm5(App&);
Page* makeForm6(App&);
Page* makeForm7(App&);
Page* makeForm8(App&);
Page* makeForm9(App&);
Page* makeForm10(App&);
Page* makeForm11(App&);
Page* makeForm12(App&);
Page* makeForm13(App&);
Page* makeForm14(App&);
Page* makeForm15(App&);
Page* makeFormBarreSott20(App&);
Page* makeForm17(App&);
Page* makeForm18(App&);
Page* makeForm19(App&);
Page* makeForm20(App&);
Page* makeForm21(App&);
Page* makeForm22(App&);
Page* makeForm23(App&);
Page* makeForm24(App&);
Page* makeForm25(App&);
Page* makeForm26(App&);
Page* makeForm27(App&);

Page* makeFormStampa(App&);
Page* makeFormStampa1(App&);
Page* makeFormStampa2(App&);
Page* makeFormStampa3(App&);
Page* makeFormStampa4(App&);

} // namespace zelmora
