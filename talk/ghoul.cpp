// A ghoul wandering the roads in search of a town of his own kind.
#include "core/form1.h"
#include "talk/speakers.h"

namespace korvessa::talk {

namespace {

// Run by node 327's showing, so the figures vanish as the thanks appear; the Leave reply then
// hides the same two again and closes the panel. With no room for the stimpak the whole showing is
// held back and the figures stay.
bool HideFigures(Form1& f) {
  f.Enemy[1].Visible = false;
  f.Enemy[2].Visible = false;
  return true;
}

}  // namespace

const std::vector<Node>& SpeakerGhoul() {
  // Built once, on the first call. A NodeTable stores the addresses of the nodes it is given, so
  // this vector must stay unchanged.
  static const std::vector<Node> nodes = {
      {326,
       {{nullptr, "   Привет, гладкокожий! Не бойся, я не кусаюсь. Чем могу помочь?"}},
       {},
       {Say("* Кто ты такой?", Go(339)), Say("* Своими деньгами, гнилой мертвяк!", Fight(1)),
        Say("* Да, в общем-то, ничем.", End())}},

      {339,
       {{nullptr, "   Я просто скиталец-мертвяк. Ищу город под названием Гекко. Говорят, там живут "
                  "такие, как я."}},
       {},
       {Say("* Гекко к востоку отсюда, примерно месяц пути. Сначала найди Город-Убежище и спроси там.",
            Go(327))}},

      {327,
       {{nullptr, "   Спасибо тебе, гладкокожий! Вот, возьми стимпак - в дороге пригодится."}},
       {Give(ItemStimpak), Do(HideFigures)},
       {Say("* Не за что.", Leave())}},
  };
  return nodes;
}

}  // namespace korvessa::talk
