"""Invents the names of the league's people. No family name is given twice."""

from pathlib import Path

HERE = Path(__file__).parent

AMERICAN_FIRST = """Amari Andre Antoine Booker Bryce Caleb Camden Cedric Colby Corey Dalton Damon Dante
Darius Darnell Davion DeShawn Demetrius Deon Desmond Devin Dexter Dominic Donte Dorian Elijah Emmett
Ezra Garrett Grady Isaiah Jabari Jace Jalen Jamal Jamir Jarell Jaxon Jerome Josiah Julian Kellan
Keenan Kendall Keon Khalil Lamont Landon Lorenzo Malachi Malik Marcus Marquis Mason Micah Miles Nolan
Omari Orlando Preston Quincy Quentin Rashad Reggie Roman Silas Solomon Sterling Tariq Tate Terrell
Theo Tobias Trent Trevon Trey Ty Tyrell Tyrese Vance Wade Wesley Xavier Zane""".split()

# given names, family names
NATIONS = {
    "France": ("Bastien Corentin Etienne Loic Mathis Thibault Yanis",
               "Aubertin Delacour Fontanel Gaudreau Lemarchand Marchal Rochefort Sissako Valcourt Vasseur"),
    "Bosnia and Herzegovina": ("Adnan Emir Haris Tarik", "Alagic Dizdarevic Hadzimusic Kurtagic Softic"),
    "Turkey": ("Baris Emre Kerem Tolga", "Akbulut Demirkan Karaca Ozdemirli Yalcinkaya"),
    "Croatia": ("Domagoj Lovro Mislav Tin", "Brajkovac Grubisic Jurcevic Matulic Vukelic"),
    "China": ("Haoran Junjie Zihan", "Kuang Qiao Shen Xiong"),
    "Spain": ("Alvaro Gonzalo Iker Mateo Unai", "Arrieta Belmonte Carranza Echeverria Montalban Quiroga"),
    "Australia": ("Angus Callum Hamish Lachlan", "Ashcroft Kilbride Pemberton Thackeray Winslade"),
    "Germany": ("Florian Jannik Lennart Till", "Brandhorst Eichler Falkenberg Reinholt Steinmetz"),
    "Russia": ("Arseny Gleb Kirill Matvey", "Belozerov Gromov Lazarenko Rudakov Zhuravlev"),
    "Serbia": ("Dusan Lazar Ognjen Veljko", "Cvetanovic Despotovic Lukovac Obrenic Radivojevic"),
    "Lithuania": ("Dovydas Mantas Rokas Tadas", "Balciunas Gudaitas Kazlauskis Petrulis Zemaitis"),
    "Greece": ("Lefteris Manolis Stavros", "Argyriou Kalogeras Mavridis Theodorakos"),
    "Italy": ("Davide Enrico Matteo Tommaso", "Bellandi Castellani Ferraresi Morandi Santangelo"),
    "Brazil": ("Caio Joao Renan Thiago", "Albuquerque Cavalcanti Figueira Nogueira Peixoto"),
    "Argentina": ("Bautista Joaquin Lautaro", "Bertolini Etcheverry Lombardo Sarmiento"),
    "Nigeria": ("Chidi Femi Kelechi Tunde", "Adeyinka Balogun Ezeani Nwachukwu Olatunji"),
    "Senegal": ("Babacar Idrissa Ousmane", "Badiane Diakhate Mbengue Sagna"),
}

COACH_FIRST = """艾伦 安德鲁 巴里 本杰明 布鲁斯 查尔斯 丹尼斯 道格拉斯 埃德加 弗兰克 加里 戈登 哈罗德 亨利 霍华德
杰拉德 卡尔 柯蒂斯 劳伦斯 伦纳德 路易斯 马丁 马文 尼尔 诺曼 奥斯卡 帕特里克 菲利普 拉尔夫 雷蒙德 罗杰 拉塞尔
塞缪尔 斯坦利 西奥多 维克托 文森特 沃尔特 沃伦 韦恩""".split()

COACH_LAST = """阿博特 阿彻 阿什比 阿特伍德 班克罗夫特 巴克斯特 贝尔彻 本特利 伯奇 布莱克伍德 博尔顿 布拉德肖 布伦南
布鲁斯特 伯吉斯 考德威尔 卡弗 查德威克 克莱顿 科尔比 康威 克兰德尔 克罗斯比 道尔顿 达文波特 登普西 德雷珀 邓巴
伊顿 埃尔德里奇 埃默里 法利 芬顿 弗莱彻 福赛思 加德纳 加纳 吉布斯 古德温 格兰杰 格里姆斯 哈德利 哈蒙德 哈洛
哈特曼 霍桑 海耶斯 霍尔布鲁克 霍顿 英格索尔 贾维斯 基顿 肯德里克 金凯德 柯克兰 兰伯特 兰福德 拉金 洛克哈特 洛威尔
马多克斯 马洛 梅休 默瑟 梅里特 蒙塔古 莫兰 内维尔 纽曼 诺里斯 诺伍德 奥克斯 奥斯本 帕尔默 帕金 彭罗斯 普雷斯科特
奎克 拉德克利夫 拉姆齐 雷德蒙 里德利 罗兰 拉特利奇 桑福德 索耶 塞克斯顿 谢尔顿 辛克莱 斯莱特 斯坦顿 斯托克斯 萨顿
塔尔博特 坦纳 撒切尔 桑顿 汤森 特拉维斯 安德伍德 厄普顿 沃恩 韦克菲尔德 沃尔什 沃伯顿 韦伯斯特 惠特克 惠特曼
威尔科克斯 温斯洛 伍德沃德 怀亚特 耶茨""".split()


class Names:
    def __init__(self, rng):
        self.rng = rng
        self.first = AMERICAN_FIRST * 2 + (HERE / "../names/census_first.txt").read_text().split()[:140]
        # Neither the commonest family names nor those known in the sport: they would name real people.
        self.last = (HERE / "family_names.txt").read_text().split()
        self.nations = {name: [part.split() for part in lists] for name, lists in NATIONS.items()}
        self.coach_last = list(COACH_LAST)

    def take(self, names):
        return names.pop(self.rng.randrange(len(names)))

    def american(self):
        last = self.take(self.last)
        return self.rng.choice([first for first in self.first if first != last]), last

    def foreigner(self, country=None):
        country = country or self.rng.choice([c for c, (_, last) in self.nations.items() if last])
        first, last = self.nations[country]
        return self.rng.choice(first), self.take(last)

    def coach(self):
        return self.rng.choice(COACH_FIRST), self.take(self.coach_last)

    def rename(self, people, names):
        for person, name in zip(self.rng.sample(people, len(names)), names):
            person["FirstName"], person["LastName"] = name.split("/")

    def add_long_names(self, players):
        self.rename(players, [
            "Juan Sebastiano/Olmedo", "Jean Marc/Tessier", "Ruben/Van Der Molen", "Paulo/Da Cunha",
            "Niels/De Wit", "Andre/St Clair", "Rafael/De La Vega", "Curtis/Bellamy Jr",
            "Malik/Ashford-Whitlock", "Devin/Rhodes-Bey", "Tariq/Abdul-Karim", "Miles/Grant-Ellery",
            "Jalen/Boyd-Mercer", "Declan/O'Rourke", "Marco/D'Amato",
        ])

    def add_long_rookie_names(self, rookies):
        self.rename(rookies, ["John Paul/Stroud", "Billy Ray/Tolbert", "Owen/Van Alst", "Trey/Lyle-Hammond"])

    def add_latin_coach_names(self, coaches):
        self.rename(coaches, ["Gus/Halloran", "TJ/温菲尔德"])
