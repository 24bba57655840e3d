"""Names for the sound font's General MIDI programs and drums."""

INSTRUMENTS = dict(
    piano=0, honkyTonk=3, electricPiano=4, glassPiano=5, harpsichord=6, clavinet=7, celesta=8,
    glockenspiel=9, musicBox=10, vibraphone=11, marimba=12, xylophone=13, tubularBells=14,
    dulcimer=15, organ=16, rockOrgan=18, churchOrgan=19, accordion=21, harmonica=22, bandoneon=23,
    nylonGuitar=24, steelGuitar=25, jazzGuitar=26, cleanGuitar=27, mutedGuitar=28,
    drivenGuitar=29, distortedGuitar=30, uprightBass=32, fingerBass=33, pickBass=34,
    fretlessBass=35, slapBass=36, synthBass=38, rubberBass=39, violin=40, viola=41, cello=42,
    contrabass=43, tremoloStrings=44, pizzicato=45, harp=46, timpani=47, strings=48,
    slowStrings=49, synthStrings=50, choir=52, oohs=53, orchestraHit=55, trumpet=56, trombone=57,
    tuba=58, mutedTrumpet=59, horn=60, brass=61, synthBrass=62, sopranoSax=64, altoSax=65,
    tenorSax=66, oboe=68, englishHorn=69, bassoon=70, clarinet=71, piccolo=72, flute=73,
    recorder=74, panFlute=75, shakuhachi=77, whistle=78, ocarina=79, squareLead=80, sawLead=81,
    calliope=82, fantasia=88, warmPad=89, polySynth=90, glassPad=92, haloPad=94, crystal=98,
    sitar=104, banjo=105, shamisen=106, koto=107, kalimba=108, fiddle=110, shanai=111,
    tinkleBell=112, steelDrums=114, woodBlock=115, taiko=116, reverseCymbal=119, birds=123,
    applause=126)

# Seconds by which instruments that are slow to speak start early, so that they sound on the beat.
HEAD_STARTS = dict(violin=0.03, viola=0.05, cello=0.03, contrabass=0.05, strings=0.03, fiddle=0.03,
                   pizzicato=0.04, oboe=0.03, piccolo=0.03, whistle=0.03, slowStrings=0.06,
                   synthStrings=0.06, choir=0.07, fantasia=0.05)

KITS = dict(drums=0, rockDrums=16, electronicDrums=24, drumMachine=25, jazzDrums=32, brushes=40,
            orchestraDrums=48)

DRUMS = dict(
    kick=36, rim=37, snare=38, clap=39, floorTom=41, hat=42, pedal=44, lowTom=45, openHat=46,
    midTom=47, crash=49, highTom=50, ride=51, china=52, bell=53, tambourine=54, splash=55,
    cowbell=56, cymbals=57, highBongo=60, lowBongo=61, slap=62, conga=63, lowConga=64, timbale=65,
    agogo=67, cabasa=69, maracas=70, guiro=73, claves=75, highBlock=76, lowBlock=77, triangle=81,
    shaker=82, sleighBells=83, castanets=85)
