"""The hundred girls. Each takes two lines:

id name skin face hair back fringe locks eyes iris brows mouth
    top cloth trim pose prop extras | her hobby
"""
from collections import namedtuple

from lib.portrait.palette import CLOTH, HAIR, SKIN

TABLE = """
1 Ichika fair soft blonde twin wispy short round/happy green soft open
  blouse pink red hold archery bows | Archery; keeps the Kizuna Bow.
2 Nanako peach round brown bunches puff tuck happy brown soft yum
  apron pink cream hold cupcake toque,rosy | Bakes cupcakes and tests them all.
3 Rena tan oval flax pony side none sharp green stern grin
  polo white green raise racket visor | Tennis; argues every line call.
4 Ran olive square black short crop shag sharp brown bold flat
  kimono white red hug+fist belt sweatband,plaster | Karate, before breakfast.
5 Airi fair heart pink sprigs arch curl starry blue high laugh
  overalls cream blue hold+peace gemstone goggles | Digs for gems, gives most away.
6 Shiori pale oval moss braids parted tuck droopy brown worry tiny
  cardigan sand pine hug book glasses | Reads the last page first.
7 Mayuko peach soft ginger bob bowl short doll green worry wobble
  blouse+spots green white hold clover freckles,plaster | Unlucky; hunts four-leaf clovers.
8 Hoshi deep heart indigo puffs curls none starry gold high oh
  hoodie+stars navy gold raise telescope star | Stargazer; names every star.
9 Yuzuki olive round blonde chin strand tuck bead brown thick broad
  apron+stripes white green hold+wave lemonade leaf | Runs a lemonade stand.
10 Yurika brown soft cocoa braid arch curl calm green soft smile
  overalls gold pine hold can straw | Gardens, and chats to the tulips.
11 Erika fair sharp flax drills swept short sharp blue stern side
  ruff wine white raise foil - | Fences; longs for a real sword.
12 Ayaka peach heart teal flick side shag round/happy orange high yum
  apron cream blue hold palette beret,smudge | Paints everything, herself included.
13 Kotono tan soft plum long blunt hime shut violet high sing
  sailor white violet float notes band | Sings in secret; dreams of a stage.
14 Kureha pale oval auburn long parted long almond orange soft tiny
  kimono+blooms orange gold hold maple - | Presses autumn leaves.
15 Mitsuko olive sharp ash chin swept short sly gold quirk smirk
  coat+plaid sand brown raise magnifier bucket | Detective of very small mysteries.
16 Sachiko ebony oval rose pom back none doll gold high beam
  parka violet white hold+peace handbag earrings | Fashion: more is more.
17 Shizuka pale heart lilac wavy veil long sleepy violet flat tiny
  shawl navy violet hug crystal moon | Tells fortunes in a whisper.
18 Haruna tan square brown bunches crop none wide green thick gap
  kerchief pine red hold fossil bucket,freckles | Fossil hunter; loves old bones.
19 Sara brown round violet wrap rows none round brown thick smile
  tee+stripes slate gold hold honey flower | Keeps bees and knows each by name.
20 Machi fair square ink bob bowl hime bead blue flat open
  blazer navy red hold+wave train captain | Knows every train timetable.
21 Asuka deep soft cocoa pixie spiky tuck sharp orange bold grin
  scarf blue white raise plane goggles | Test pilot of paper planes.
22 Riku tan sharp moss short spiky shag sharp gold bold fang
  jersey blue white hold+fist football plaster | Football captain, rain or shine.
23 Hitomi peach soft rose lowbun side curl wide teal high oh
  coat pine cream hold bird frames | Birdwatcher; does all the calls.
24 Mikuru fair round mint loops puff tuck wide orange worry wobble
  bowtie violet gold hold clock tuft | Mends clocks, yet is always late.
25 Mone brown oval sky knot strand curl shut brown soft broad
  apron cream teal hug vase smudge | Potter; wobbly pots are her best.
26 Kokoro peach round peach bob wispy short happy gold dots cat
  hoodie lilac pink perch cat pins,rosy | Adores cats; wishes she were one.
27 Tomoka olive soft brown flick arch tuck round blue soft open
  polo blue red hold+wave letter captain | Writes to forty pen friends.
28 Mai fair heart black buns blunt tuck sharp red stern laugh
  track red gold raise paddle - | Table tennis at frightening speed.
29 Kana ebony soft black locs rows none calm brown quirk smirk
  sweater+zigzag gold wine hold pencil glasses | Sets crosswords; loves long words.
30 Hiroko peach square ginger pixie swept tuck round/squint teal thick beam
  coat slate gold hug camera freckles | Photographs people mid-sneeze.
31 Makiha olive round moss knot puff tuck round green thick open
  kimono navy white hold riceball sweatband | Packs perfect lunch boxes.
32 Rei brown sharp silver long side long sleepy blue flat flat
  hoodie gold white raise umbrella - | Forecasts rain, and enjoys it.
33 Natsumi tan heart flax wavy strand curl round/happy teal thick beam
  tee+blooms teal pink hold+wave surfboard flower | Surfs; it is always summer.
34 Yuna pale oval ink side parted long shut violet worry smile
  blouse wine gold hold violin mole | Violinist who cries at her own tunes.
35 Shoko deep round cocoa ringlets curls curl doll brown soft yum
  ruff pink cream hold chocolate bigbow | Makes and ranks chocolate.
36 Miki fair soft red sprigs crop tuck wide green high buck
  overalls white orange raise radio headphones | Hosts a radio show. Over!
37 Aya peach round flax braids puff none droopy pink soft smile
  sweater+zigzag teal white hug yarn beanie | Knits scarves that never end.
38 Kazumi olive square auburn braid back none almond brown bold grin
  parka red cream hold+fist pickaxe goggles,rosy | Climbs anything with a top.
39 Chie fair oval indigo chin bowl hime calm teal stern tiny
  blazer grey blue hold abacus frames | Counts everything, twice.
40 Atwo steel square orange short bowl none lens green dots open
  robot white orange hug gamepad antennae,seams | A robot who plays video games.
41 Maya brown heart plum lowbun parted curl calm gold soft smile
  shawl cream teal hold teapot earrings | Has a tea for every trouble.
42 Himeko fair heart rose drills puff curl shut pink high laugh
  ruff lilac white hold sceptre tiara | Practises being a princess.
43 Natsuki tan soft ginger bunches spiky shag sharp brown bold gap
  track red navy raise bat cap | Baseball; swings at everything.
44 Yuria pale heart sky knot swept curl doll violet soft open
  blouse+stars violet white raise streamer - | Ribbon dancer, never still.
45 Akari peach soft red wolf crop shag starry gold high grin
  overalls grey teal float+peace bulb goggles,smudge | Inventions that nearly work.
46 Yuri pale sharp black long bowl hime almond wine dots tiny
  kimono lilac navy hold brush flower | Calligraphy: one stroke a day.
47 Himena fair round lilac ringlets blunt curl droopy pink worry pout
  blouse sky pink hug teddy band,rosy | Runs a hospital for toys.
48 Mayu olive heart mint twin arch tuck round pink high fang
  hoodie+spots orange white raise sock pins | Collects socks of every kind.
49 Nene brown square red pony crop tuck round gold bold broad
  armour grey gold hold+fist shield - | A knight in training.
50 Kisumi fair round sky puffs puff none bead blue dots oh
  tee+spots pink white hold bubbles rosy | Blows record-breaking bubbles.
51 Chihiro tan oval moss flick strand tuck almond gold quirk side
  kerchief cream orange hug map straw | Draws maps and gets lost anyway.
52 Twob steel round teal buns bowl none lens pink dots flat
  robot sky pink hold laptop antennae,seams | A robot who talks to terminals.
53 Miku deep round cocoa sprigs rows none wide brown high gap
  overalls gold green hold beetle leaf | Befriends beetles.
54 Kirara peach heart blonde cloud wispy curl starry pink high open
  shawl+stars pink white raise+peace wishing sticker | Wants to learn real magic.
55 Rina tan sharp violet wolf swept shag sharp/happy teal stern fang
  hoodie green gold hold+peace skateboard plaster | Skateboards down every stair.
56 Junna pale round brown bob puff short sleepy green dots cat
  shawl cream red hold mushroom beret,freckles | Forages for mushrooms.
57 Aika ebony square ginger cloud curls none round/happy gold thick laugh
  tee+sleeves violet gold hug drum sweatband | Drums on anything in reach.
58 Manaka olive soft ink chin wispy short bead green soft broad
  hoodie gold green perch frog frog | Conducts a choir of frogs.
59 Misaki brown oval sky braid side tuck almond blue thick beam
  sailor+stripes white navy hold boat captain | Sails, and builds model boats.
60 Sayaka deep sharp black pom rows none sly brown bold side
  jersey red white raise basketball - | Basketball; never misses twice.
61 Karen pale sharp rose wolf veil shag sly violet stern tooth
  coat slate red hold guitar pins | Loud guitar, soft heart.
62 Mina tan round teal bunches bowl tuck sleepy brown thick smile
  overalls+stripes white sand hold fish bucket | Fishes; the big one got away.
63 Momo fair round pink buns puff curl round green dots buck
  apron+plaid white green hold peach leaf,rosy | Grows the juiciest peaches.
64 Kaho peach sharp ash pony veil tuck sharp gold quirk smirk
  scarf navy teal raise key - | Collects keys; no lock can sulk long.
65 Anri brown soft blonde ringlets side curl happy brown high grin
  mandarin red gold raise trumpet captain | Wakes everyone with a trumpet.
66 Mami fair oval plum lowbun strand long droopy teal worry smile
  cardigan lilac cream hold quill glasses,mole | Writes novels with no endings.
67 Mana olive heart green bob arch hime calm orange quirk pout
  polo+plaid orange white hold jigsaw sprout | Jigsaws; one piece is missing.
68 Ririka pale heart indigo drills wispy short sly/happy red high cat
  bowtie wine gold hold cards tophat | Card tricks; hopes for true magic.
69 Nana tan soft plum loops blunt tuck sharp violet quirk grin
  tee+spots teal white float+fist dice - | Board games, by her own rules.
70 Miho peach square honey braids crop none happy brown thick gap
  overalls+plaid red blue raise carrot straw,freckles | Grows prize vegetables.
71 Masamune brown sharp silver pony spiky shag almond red bold side
  apron slate brown hold hammer bandana | Blacksmith; mostly makes spoons.
72 Kano pale oval black flare veil long wide violet worry broad
  ruff navy lilac hold candle witch | Tells ghost stories, scares herself.
73 Moeri olive heart red wavy parted curl doll gold worry sing
  ruff pine gold hold+wave mask beret | Acts; everything is a drama.
74 Akane peach soft auburn flick spiky tuck round sky high laugh
  track sky red raise kite tuft | Flies kites in any wind.
75 Lulu ebony heart lilac puffs back none droopy violet high smile
  bowtie white violet hug keyboard earrings | Plays piano, even in her sleep.
76 Ramu fair round flax cloud curls none sleepy gold dots tiny
  parka sky white perch lamb horns,rosy | Shepherd; dozes off when counting.
77 Mizuki olive oval sky pixie side tuck starry navy stern broad
  track white orange raise+fist rocket moon | Builds rockets to visit the moon.
78 Ai tan round brown sprigs wispy shag happy brown dots fang
  tee+sleeves orange blue perch+wave dog - | Walks nine dogs at once.
79 Chizuru fair sharp silver chin blunt hime calm red dots smile
  kimono+blooms red white hold crane - | Folding a thousand paper cranes.
80 Sakino brown soft pink side arch curl droopy green soft open
  blouse cream pink hold bouquet garland | Arranges flowers for everyone.
81 Suzuka peach sharp ink flick swept short sharp red stern beam
  track gold red raise+peace chequers helmet | Races go-karts.
82 Honoka olive round ginger lowbun puff tuck bead brown soft open
  kerchief white red hold bread bandana,rosy | Up at four to bake bread.
83 Haruka deep oval indigo pony back none round orange stern open
  track teal white hold stopwatch sweatband | Sprints, and times everything.
84 Momoka fair soft peach twin puff curl starry teal high yum
  apron+stripes white teal hold icecream bigbow | Invents odd ice-cream flavours.
85 Rin pale sharp teal lowbun swept long almond sky flat smirk
  parka lilac white hold skate tiara | Figure skater; cool as the rink.
86 Riri tan heart rose sprigs bowl none wide/happy gold high laugh
  ruff+spots blue gold raise juggling sticker | Juggles; mind the crockery.
87 Kyoko peach oval plum knot back hime shut wine dots smile
  kimono+blooms pine pink raise fan flower | Dances with fans, very slowly.
88 Rio brown heart cocoa ringlets strand curl happy green thick laugh
  ruff gold green raise+wave maracas garland,earrings | Starts a carnival anywhere.
89 Yukari fair square lilac wolf crop shag wide green quirk side
  coat white teal hold flask frames,tuft | Chemist; that bang was planned.
90 Mako tan sharp blue short spiky shag sharp navy bold tooth
  hoodie slate sky hold shark goggles | Dives; says sharks are shy.
91 Homura deep heart orange flare spiky shag starry red stern fang
  kimono+stars navy red raise firework sweatband | Designs fireworks.
92 Miyu peach soft honey twin side tuck squint blue high laugh
  jersey pink white raise+fist megaphone bows | Cheers for both teams.
93 Jun olive square brown wolf arch shag calm pine thick smile
  coat+plaid red navy hold lantern beanie | Camps, and toasts marshmallows.
94 Yume pale round mint wavy wispy long shut violet worry oh
  polo+stars lilac gold hug pillow nightcap | Naps, and keeps a dream diary.
95 Usagi brown round ash bob blunt short doll red dots buck
  sweater pink white perch rabbit lop | Looks after eleven rabbits.
96 Minako tan oval teal wrap rows none droopy brown soft broad
  coat white pink hold firstaid frames | Has a plaster for every knee.
97 Yuki peach soft silver bunches bowl short bead sky dots open
  scarf blue red hold snowman muffs,rosy | Builds whole towns of snow.
98 Madoka olive round black pom arch curl starry orange thick yum
  mandarin orange red hug noodles - | Seeks the perfect bowl of noodles.
99 Velmira ebony sharp silver flare parted long almond gold soft smile
  shawl+stars violet navy float hourglass circlet | The first to arrive; studies time.
100 Zorine fair soft blue pony spiky short round blue soft open
  scarf+sleeves red gold none - tuft,star | Runs, and leaves nobody behind.
"""

Girl = namedtuple("Girl", "id name skin face hair back fringe locks eyes iris brows mouth "
                          "top cloth trim pose prop extras hobby")


def parse(text):
    looks, _, hobby = text.partition("|")
    girl = Girl(*looks.split(), hobby.strip())
    return girl._replace(
        id=int(girl.id), skin=SKIN[girl.skin], hair=HAIR.get(girl.hair) or CLOTH[girl.hair],
        iris=CLOTH[girl.iris], cloth=CLOTH[girl.cloth], trim=CLOTH[girl.trim],
        extras=[extra for extra in girl.extras.split(",") if extra != "-"])


_lines = TABLE.strip().splitlines()
GIRLS = {girl.id: girl for girl in map(parse, map(" ".join, zip(_lines[::2], _lines[1::2])))}
INFINITY = parse("0 Infinity pale soft silver flare parted tuck sly red stern tooth "
                 "cape navy red none - infinity")
